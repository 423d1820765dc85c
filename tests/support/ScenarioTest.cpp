/*
 * Lets a test change the game's content in a temporary copy, so that the shipped files stay
 * untouched.
 */
#include "support/ScenarioTest.h"

#include <filesystem>

namespace tapgrove {

void ScenarioTest::EditContent(std::string_view file, std::string_view from, std::string_view to)
{
    // The copy is made at the first edit; later edits find the folder already switched and add to
    // it.
    if (options.contentFolder != editedContent.Path()) {
        std::filesystem::copy(options.contentFolder, editedContent.Path(), std::filesystem::copy_options::recursive);
        options.contentFolder = editedContent.Path();
    }
    std::string text = editedContent.Read(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << file << " does not hold " << from;
    editedContent.Write(file, text.replace(at, from.size(), to));
}

} // namespace tapgrove
