#pragma once

#include <QQuickItem>

namespace Tillora {

/// Wraps its visible children into lines, like words in a paragraph.
class FlowLayoutGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal horizontalSpacing MEMBER horizontalSpacing NOTIFY settingsChanged)
    Q_PROPERTY(qreal verticalSpacing MEMBER verticalSpacing NOTIFY settingsChanged)
    Q_PROPERTY(int leftPadding MEMBER leftPadding NOTIFY settingsChanged)
    Q_PROPERTY(int rightPadding MEMBER rightPadding NOTIFY settingsChanged)
    Q_PROPERTY(int topPadding MEMBER topPadding NOTIFY settingsChanged)
    Q_PROPERTY(int bottomPadding MEMBER bottomPadding NOTIFY settingsChanged)
    Q_PROPERTY(HorizontalAlignment childAlignment MEMBER childAlignment NOTIFY settingsChanged)
    Q_PROPERTY(VerticalAlignment lineAlignment MEMBER lineAlignment NOTIFY settingsChanged)
    Q_PROPERTY(bool adjustContainerHeight MEMBER adjustContainerHeight NOTIFY settingsChanged)

public:
    // An item has enumerators of these names too, so QML must spell them out: `FlowLayoutGroup.VerticalAlignment.Top`.
    enum class HorizontalAlignment { Left, Center, Right };
    Q_ENUM(HorizontalAlignment)
    enum class VerticalAlignment { Top, Middle, Bottom };
    Q_ENUM(VerticalAlignment)

    explicit FlowLayoutGroup(QQuickItem* parent = nullptr);

    /// Lays the children out now.
    Q_INVOKABLE void ApplyLayout();
    /// Lays them out before the next frame is drawn.
    void SetDirty() { polish(); }

signals:
    void settingsChanged();

protected:
    void updatePolish() override { ApplyLayout(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Line {
        std::vector<QQuickItem*> items;
        qreal width = 0;
        qreal height = 0;
    };

    std::vector<Line> BreakLines(qreal room) const;

    qreal horizontalSpacing = 10;
    qreal verticalSpacing = 10;
    int leftPadding = 0;
    int rightPadding = 0;
    int topPadding = 0;
    int bottomPadding = 0;
    HorizontalAlignment childAlignment = HorizontalAlignment::Left;
    VerticalAlignment lineAlignment = VerticalAlignment::Top;
    bool adjustContainerHeight = true;
};

} // namespace Tillora
