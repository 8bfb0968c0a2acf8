/*
 * Shows a CardView inside a ScrollArea and checks which rows it builds, where they lie in the
 * scene and how they follow the model. Open() loads the QML and attaches the model, Fill() then
 * adds cards, and PlaceOf() reads where a row has landed. A card's `size` sets the height of its
 * row, and the finished row hands its field back as the card's `input`. The header, 100 high, puts
 * the first row at y = 100.
 */
#include "engine/widgets/CardView.h"

#include "engine/widgets/ScrollArea.h"
#include "support/WindowTest.h"

using namespace Engine;

namespace {

class SizedCard : public Component {
    Q_OBJECT
    Q_PROPERTY(int size MEMBER size NOTIFY changed)
    Q_PROPERTY(QQuickItem* input MEMBER input)

public:
    int size = 0;
    Ref<QQuickItem> input;
    // Records whether the row had already set `input` when the card woke.
    bool wiredAtWake = false;

protected:
    void OnWake() override { wiredAtWake = input; }
};

struct Owner : Component {
    CardModel cards{this};
};

class CardViewTest : public Testing::WindowTest {
protected:
    void Open(const QString& settings)
    {
        Show(QString(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Widgets
            Panel {
                ScrollArea {
                    id: area
                    anchors.fill: parent
                    Column {
                        width: parent.width
                        Item { id: header; width: 400; height: 100 }
                        CardView {
                            id: view
                            width: parent.width
                            %1
                            delegate: Column {
                                id: row
                                required property var card
                                Item { id: field; width: 10; height: row.card.size }
                                Panel { name: "Details" }
                                Component.onCompleted: card.input = field
                            }
                        }
                    }
                }
            })")
                 .arg(settings));
        area = Get<ScrollArea>("area");
        view = Get<CardView>("view");
        owner = Spawn<Owner>();
        view->SetModel(&owner->cards);
    }

    void Fill(int count, const std::function<int(int)>& sizeOf)
    {
        owner->cards.Reset([&] {
            for (int index = 0; index < count; ++index)
                owner->cards.Add<SizedCard>()->size = sizeOf(index);
        });
        Settle();
    }

    // A card without a built row gives a null rectangle, by which the tests tell that its row is
    // gone.
    QRectF PlaceOf(int index) const
    {
        const auto* item = view->ItemOf(owner->cards.At(index));
        return item ? item->mapRectToScene({QPointF(), item->size()}) : QRectF();
    }

    ScrollArea* area = nullptr;
    CardView* view = nullptr;
    Owner* owner = nullptr;
};

TEST_F(CardViewTest, BuildsOnlyNearTheViewportAndKeepsCardsSteadyAsTheirSizesAreLearnt)
{
    Open("spacing: 10");
    Fill(2000, [](int index) { return 40 + index % 3 * 50; });
    // Sizes run 40, 90, 140, so card 2 starts at 100 + 40 + 10 + 90 + 10 = 250.
    EXPECT_EQ(PlaceOf(2), QRectF(0, 250, 400, 140));
    EXPECT_LT(view->childItems().size(), 12);

    area->ScrollToEnd();
    Settle();
    EXPECT_EQ(PlaceOf(1999).bottom(), 600);
    EXPECT_TRUE(PlaceOf(2).isNull());

    const qreal top = PlaceOf(1995).top();
    Drag({200, 100}, {0, 400});
    // Rows built during the drag may turn out higher or lower than assumed, but that mustn't shift
    // the cards in view: they move by exactly the 400 of the drag.
    EXPECT_EQ(PlaceOf(1995).top(), top + 400);
    Settle();
    EXPECT_LT(view->childItems().size(), 14);
}

TEST_F(CardViewTest, FollowsTheListAndWhatIsAboveIt)
{
    Open("columns: 2");
    Fill(40, [](int) { return 100; });
    auto& cards = owner->cards;
    const auto before = cards.All<SizedCard>();

    before[0]->DestroyNode();
    before[1]->SetNodeActive(false);
    cards.Move(before[39], 0);
    cards.Remove(before[2]);
    Settle();
    // The order is now 39, 1, 3, 4 and so on. Card 1 is inactive: it counts among the 38 but takes
    // no cell, so card 3 comes second, and the 37 others fill 19 rows of two, 1900 high.
    EXPECT_EQ(cards.Count(), 38);
    EXPECT_EQ(PlaceOf(cards.IndexOf(before[39])), QRectF(0, 100, 200, 100));
    EXPECT_EQ(PlaceOf(cards.IndexOf(before[3])), QRectF(200, 100, 200, 100));
    EXPECT_EQ(view->height(), 1900);

    Get("header")->setHeight(3000);
    Settle();
    EXPECT_TRUE(PlaceOf(0).isNull());
}

TEST_F(CardViewTest, BuiltRowsAreWiredAtOnceAndOutliveNothingThatTheyRead)
{
    Open("buildAll: true");
    Fill(50, [](int) { return 100; });
    const auto* card = owner->cards.Add<SizedCard>();
    // There is no Settle() before this: with buildAll the row is built and wired within Add(),
    // ahead of the card's OnWake().
    EXPECT_TRUE(card->wiredAtWake);
    EXPECT_TRUE(card->GetNode()->Children().at(0)->FindChild("Details"));

    owner->DestroyNode();
    Settle();
    Settle();
    // The model and its cards go with their owner, and the rows, whose bindings read `card.size`,
    // have to go too.
    EXPECT_THAT(view->childItems(), testing::IsEmpty());
}

} // namespace

#include "CardViewTest.moc"
