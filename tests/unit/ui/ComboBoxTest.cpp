/*
 * Checks through the headless driver that a combo box raises OnChange only for a pick made as a
 * user would. Adding items, setting the index in code and clearing raise nothing. An OnChange
 * handler may also clear and refill another box.
 */
#include "UiFixture.h"

namespace {

namespace drv = ui::headless;

class ComboBoxTest : public UiTest {};

TEST_F(ComboBoxTest, OnChangeComesOnlyFromTheUsersPick) {
    TForm form(nullptr);
    auto* combo = new TComboBox(&form);
    combo->SetParent(&form);
    form.Show();
    std::vector<UnicodeString> seen;
    combo->OnChange = [&](TObject*) { seen.push_back(combo->Text()); };

    // The duplicate header is kept as its own item, so the count is three.
    for (const char16_t* header : {u"A", u"B", u"A"}) {
        combo->Items->Add(header);
    }
    EXPECT_EQ(combo->Items->Count(), 3);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), u"");
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), u"B");
    combo->SetItemIndex(7);
    EXPECT_EQ(combo->ItemIndex(), -1) << "an index outside the items selects none";
    EXPECT_TRUE(seen.empty());

    // Index 2 is the second A, and this pick is the first event the handler sees.
    EXPECT_TRUE(drv::PickItem(*combo, 2));
    EXPECT_EQ(seen, (std::vector<UnicodeString>{u"A"}));
    EXPECT_EQ(combo->ItemIndex(), 2);

    combo->Clear();
    EXPECT_EQ(combo->Items->Count(), 0);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(seen.size(), 1u);

    combo->Items->Add(u"C");
    combo->SetEnabled(false);
    EXPECT_FALSE(drv::PickItem(*combo, 0)) << "a disabled box takes no pick";
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ComboBoxTest, AHandlerMayRebuildTheBoxItIsCalledFor) {
    TForm form(nullptr);
    auto* first = new TComboBox(&form);
    first->SetParent(&form);
    auto* second = new TComboBox(&form);
    second->SetParent(&form);
    form.Show();
    first->Items->Add(u"A");
    first->Items->Add(u"B");
    // Each pick refills the second box with every item except the one just chosen, then selects
    // its first entry, so picking A leaves only B.
    first->OnChange = [&](TObject*) {
        second->Clear();
        for (int i = 0; i < first->Items->Count(); ++i) {
            if (first->Items->Strings(i) != first->Text()) {
                second->Items->Add(first->Items->Strings(i));
            }
        }
        second->SetItemIndex(0);
    };
    drv::PickItem(*first, 0);
    EXPECT_EQ(second->Text(), u"B");
    drv::PickItem(*first, 1);
    EXPECT_EQ(second->Text(), u"A");
}

}  // namespace
