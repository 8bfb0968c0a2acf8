/*
 * Puts a response's errors into one message and a list of codes.
 */
#include "graphql/GraphQLResult.h"

namespace GraphQLWrapper {

QString GraphQLError::Describe() const
{
    const QString text = "(Message: " + Message + ") ";
    return Path.isEmpty() ? text : text + "(Path: " + Path.join(" -> ") + ")";
}

void GraphQLOutcome::UpdateGraphQLErrorMessageAndCodes(const std::vector<GraphQLError>& errors)
{
    // Without errors, the earlier message and codes stay.
    if (errors.empty())
        return;
    GraphQLErrorCodes.clear();
    QStringList texts;
    for (const auto& error : errors) {
        texts.append(error.Describe());
        // Errors without a code add none, so the codes need not line up with the errors: three
        // errors can give one code.
        if (const auto code = error.Extensions["code"]; !code.IsNull()) {
            GraphQLErrorCodes.append(code.ToString());
            texts.back() += " (Code: " + code.ToString() + ")";
        }
    }
    ErrorMessage = texts.join("; ");
}

} // namespace GraphQLWrapper
