// At quit the prepared e-mail documents go to the Trash; those that cannot
// be moved stay where they are and the quit says so, naming them.
#include "support/AppTestFixture.h"

#include "services/EmailHandOff.h"

#include <fstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;

TEST_F(AppTest, QuitSaysWhichEmailDocumentsCouldNotBeMovedToTheTrash) {
    startApp();
    const fs::path mailFolder = kb::emailFolder();
    fs::create_directories(mailFolder);
    for (const char* f : {"Quote 12.pdf", "Invoice 7.pdf"}) std::ofstream(mailFolder / f) << "x";
    backend.trashSucceeds = false;
    backend.dialogs.expectMsgBox("Invoice 7.pdf, Quote 12.pdf");
    EXPECT_TRUE(app.quit());
    EXPECT_EQ(backend.trashMoves.size(), 2u);
    EXPECT_TRUE(fs::exists(mailFolder / "Quote 12.pdf")) << "never deleted";
    EXPECT_TRUE(fs::exists(mailFolder / "Invoice 7.pdf"));
    ASSERT_FALSE(backend.dialogs.shown().empty());
    EXPECT_NE(backend.dialogs.shown().back().text.find(mailFolder.string()), std::string::npos);
}

} // namespace
} // namespace kbtest
