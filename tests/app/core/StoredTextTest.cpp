// Text that the data files cannot hold: what Mac Roman can store, and the
// fields whose text goes into a record refusing the rest, typed or pasted,
// with a message that names the characters.

#include "support/AppTestFixture.h"

#include "controls/SharedControls.h"
#include "platform/runtime/MacRoman.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

#include <string>
#include <vector>

namespace kbtest {
namespace {

TEST(MacRomanStorable, TellsWhichCharactersCannotBeStored) {
    struct Case {
        std::string text;
        bool storable;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {"Acme Printing 12\" x 18\"\r2nd line\t", true, {}},
        {"Zürich Café Ångström naïve Øre", true, {}},
        {"€5 – “quoted” ‘a’ … • ™ ® © ° ± ≤ ≥ ∞ Ω π ﬁ", true, {}},
        {"Zürich 東京 Ltd", false, {"東", "京"}},
        {"東京東", false, {"東", "京"}},
        {"Łódź", false, {"Ł", "ó"}},   // ó is Mac Roman; Ł and ź are not
        {"smile 😀", false, {"😀"}},
        {"bad \xFF byte", false, {"\xEF\xBF\xBD"}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kb::macRomanCanStore(c.text), c.storable) << c.text;
        std::vector<std::string> want = c.missing;
        if (c.text == "Łódź") want = {"Ł", "ź"};
        EXPECT_EQ(kb::macRomanMissing(c.text), want) << c.text;
        // A storable text comes back from the record exactly as it went in.
        if (c.storable) EXPECT_EQ(kb::macRomanToUtf8(kb::utf8ToMacRoman(c.text)), c.text);
    }
}

class RecordFieldsWindow : public kb::ui::Window {
public:
    kb::LimitEditField* description = nullptr;
    kb::SATextField* qty = nullptr;
    kb::StoredTextField* company = nullptr;
    kb::StoredTextArea* notes = nullptr;
    kb::ui::TextField* search = nullptr;   // a search text, never stored
    int changes = 0;

    void layout() override {
        setTitle("Record fields");
        description = add<kb::LimitEditField>("description", {10, 10, 200, 22});
        qty = add<kb::SATextField>("qty", {10, 40, 80, 22});
        company = add<kb::StoredTextField>("company", {10, 70, 200, 22});
        notes = add<kb::StoredTextArea>("notes", {10, 100, 200, 60});
        search = add<kb::ui::TextField>("search", {10, 170, 200, 22});
        company->TextChange = [this] { ++changes; };
    }
};

class StoredTextTest : public AppTest {
protected:
    RecordFieldsWindow& w = app.openNew<RecordFieldsWindow>();
    static constexpr const char* kRefused = "These characters cannot be stored in the data files";
};

TEST_F(StoredTextTest, PastingTextTheFilesCannotHoldIsRefusedNamingTheCharacters) {
    std::vector<kb::ui::TextControl*> fields = {w.description, w.qty, w.company, w.notes};
    for (kb::ui::TextControl* f : fields) {
        SCOPED_TRACE(f->name());
        drv.focus(*f);
        const int changesBefore = w.changes;
        backend.dialogs.expectMsgBox(kRefused);
        drv.paste("Zürich 東京 Ltd");
        EXPECT_EQ(f->text(), "") << "nothing of the paste went in";
        EXPECT_EQ(w.changes, changesBefore) << "no TextChange for a refused paste";
        ASSERT_FALSE(backend.dialogs.shown().empty());
        const auto& shown = backend.dialogs.shown().back();
        EXPECT_NE(shown.text.find("東  京"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.text.find("ü"), std::string::npos) << "only what cannot be stored is named";
        EXPECT_EQ(shown.title, "Important");

        // Text the files can hold goes in as it stands.
        drv.paste("Zürich – “Café”");
        EXPECT_EQ(f->text(), "Zürich – “Café”");
    }
}

TEST_F(StoredTextTest, TypingACharacterTheFilesCannotHoldIsRefused) {
    drv.focus(*w.company);
    backend.dialogs.expectMsgBox(kRefused);
    backend.dialogs.expectMsgBox(kRefused);
    drv.type("Zürich 東京 Ltd");
    EXPECT_EQ(w.company->text(), "Zürich  Ltd");
    EXPECT_TRUE(kb::macRomanCanStore(w.company->text()));
}

TEST_F(StoredTextTest, TextSetByTheProgramAndSearchFieldsAreNotChecked) {
    // The program puts in what the records hold; a search text is never stored.
    w.search->setText("東京");
    drv.focus(*w.search);
    drv.paste(" Ltd");
    EXPECT_EQ(w.search->text(), "東京 Ltd");
    w.company->setText("Zürich");
    EXPECT_EQ(w.company->text(), "Zürich");
    EXPECT_TRUE(backend.dialogs.shown().empty());
}

} // namespace
} // namespace kbtest
