#pragma once

#include "engine/json/Describe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace Testing {

/// The cases of a table of journeys: every row with every value of `Fault` that `applies` to it.
template<class Fault, class Row>
std::vector<std::tuple<Row, Fault>> EveryFault(const std::vector<Row>& rows,
                                               const std::function<bool(const Row&, Fault)>& applies = {})
{
    std::vector<std::tuple<Row, Fault>> cases;
    for (const Row& row : rows) {
        for (const auto& enumerator : Engine::Json::Enumerators<Fault>) {
            if (!applies || applies(row, Fault(enumerator.value)))
                cases.emplace_back(row, Fault(enumerator.value));
        }
    }
    return cases;
}

/// A case's name: its row's, and its fault's, as in "CreateTask_Dropped".
struct CaseName {
    template<class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return std::get<0>(info.param).name + ("_" + Engine::EnumName(std::get<1>(info.param)).toStdString());
    }
};

} // namespace Testing
