/*
 * Declares a card with a title and a note, and the component that owns two models of such cards.
 * The models are members of the component and QML gets plain pointers to them, so those are valid
 * only as long as the component lives.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"
#include "toolkit/scrolling/PullToRefresh.h"

namespace Tillora {

// One card of either list; its text comes from Setup, called right after the card is added.
class SampleCard : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString note MEMBER note NOTIFY changed)

public:
    void Setup(const QString& newTitle, const QString& newNote);
    Q_INVOKABLE void Remove() { DestroyNode(); }

private:
    QString title;
    QString note;
};

/// A long list and a carousel for the gallery, which a pull fills anew.
class ListSamples : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::PullToRefresh* pullToRefresh MEMBER pullToRefresh)
    Q_PROPERTY(Engine::CardModel* beds READ Beds CONSTANT)
    Q_PROPERTY(Engine::CardModel* houses READ Houses CONSTANT)

public:
    Engine::CardModel* Beds() { return &beds; }
    Engine::CardModel* Houses() { return &houses; }

protected:
    void OnEnable() override;

private:
    void Fill();
    void Refresh();

    Ref<PullToRefresh> pullToRefresh;
    Engine::CardModel beds{this};
    Engine::CardModel houses{this};
};

} // namespace Tillora
