/*
 * Declares one picker over the attributes of a device and one over whole devices, both marking a
 * selected row with outline and toggle.
 */
#pragma once

#include "records/devices/DeviceData.h"
#include "toolkit/pickers/GenericListViewManager.h"

namespace Tillora {

using SharedDevice = std::shared_ptr<DeviceData>;

using SensorAttributeListViewItem = ListViewItemBase<DeviceAttribute, SelectionMark::OutlineAndToggle>;
using SensorCompareListViewItem = ListViewItemBase<SharedDevice, SelectionMark::OutlineAndToggle>;

/// Keeps exactly one attribute selected, whatever the scene says.
class SensorAttributeListViewManager : public TILLORA_PICKER_OF(DeviceAttribute, SensorAttributeListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultAttributeIcon MEMBER defaultIcon)

    void OnWake() override;
    std::shared_ptr<SensorAttributeListViewItem> CreateItem(const DeviceAttribute& attribute) const override;
    // By name alone, so an attribute still matches its row after its value has changed.
    bool DataComparer(const DeviceAttribute& a, const DeviceAttribute& b) const override { return a.Name == b.Name; }
};

// Unlike the attribute picker, it leaves the selection mode to its owner.
class SensorCompareListViewManager : public TILLORA_PICKER_OF(SharedDevice, SensorCompareListViewItem) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultSensorIcon MEMBER defaultIcon)

    std::shared_ptr<SensorCompareListViewItem> CreateItem(const SharedDevice& sensor) const override;
    // Needs no null check: the base class drops null records before it compares or creates rows.
    bool DataComparer(const SharedDevice& a, const SharedDevice& b) const override { return a->Id == b->Id; }
};

} // namespace Tillora
