#pragma once

#include "engine/widgets/CardModel.h"
#include "features/viewer/sheets/ModelViewerSlidingPanel.h"

#include <QImage>

#include <concepts>
#include <functional>
#include <memory>

namespace Tillora {

struct AnchorData;

/// An anchor's picture, which can be tapped.
class AnchorThumbnail : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(QImage thumbnailImage MEMBER thumbnailImage NOTIFY changed)

public:
    Q_INVOKABLE void Click() const
    {
        if (!IsDestroyed())
            Engine::Guarded("anchor item", onClick);
    }

    QImage thumbnailImage;

protected:
    template<class Anchor>
    void Show(const QImage& texture, Anchor anchor, std::function<void(const Anchor&)> callback)
    {
        Set(thumbnailImage, texture);
        onClick = [anchor = std::move(anchor), callback = std::move(callback)] {
            if (callback)
                callback(anchor);
        };
    }

private:
    std::function<void()> onClick = [] {};
};

/// The same for an anchor as the backend keeps it.
class ModelViewerAnchorItem : public AnchorThumbnail {
public:
    using AnchorPtr = std::shared_ptr<AnchorData>;

    void Setup(AnchorPtr anchorData, const QImage& texture, std::function<void(const AnchorPtr&)> callback)
    {
        Show(texture, std::move(anchorData), std::move(callback));
    }
};

/// The sheet of the anchors' pictures. The controller fills it.
class ModelViewerAnchorsPanel : public ModelViewerSlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* items READ ScrollContent CONSTANT)
    Q_PROPERTY(bool hasAnchors MEMBER hasAnchors NOTIFY changed)

public:
    /// Without anchors the sheet has no button, and does not open.
    void SetHasAnchors(bool value) { Set(hasAnchors, value); }
    Engine::CardModel* ScrollContent() { return &items; }
    template<std::derived_from<AnchorThumbnail> Item>
    Item* AddItem()
    {
        return items.Add<Item>();
    }

    void Clear()
    {
        items.Clear();
        SetHasAnchors(false);
    }

protected:
    bool CanOpen() const override { return hasAnchors; }

private:
    Engine::CardModel items{this};
    bool hasAnchors = false;
};

} // namespace Tillora
