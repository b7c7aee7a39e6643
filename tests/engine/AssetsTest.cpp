/*
 * Feeds missing and damaged files to the asset loader and expects an `AssetError` whose message
 * ends with the name that was asked for.
 */
#include <fstream>

#include "support/GameTest.h"

namespace support {
namespace {

TEST(Assets, NameWhatIsMissingOrDamaged) {
    const TempFolder folder;
    // Four bytes, where a PNG signature alone takes eight.
    std::ofstream(folder.path / "short.png") << "\x89PNG";
    std::ofstream(folder.path / "text.png") << "This is long enough, but it is no picture.";
    std::ofstream(folder.path / "cut.plist") << "<plist><dict><key>picture";
    // Well-formed, unlike `cut.plist`, so it is the frame's value that has to be rejected.
    std::ofstream(folder.path / "frame.plist")
        << "<plist><dict><key>picture</key><string>a.png</string><key>frames"
           "</key><dict><key>a1.png</key><string>0 0</string></dict></dict></plist>";
    Assets assets(folder.path);
    const auto throwsNaming = [](const std::string& name) {
        return testing::ThrowsMessage<AssetError>(testing::EndsWith(name));
    };
    for (const char* name : {"gone.png", "short.png", "text.png"}) {
        EXPECT_THAT([&] { assets.picture(name); }, throwsNaming(name));
    }
    for (const char* name : {"gone.plist", "cut.plist", "frame.plist"}) {
        EXPECT_THAT([&] { assets.loadSheet(name); }, throwsNaming(name));
    }
    // No sheet has loaded, so no frame name is known.
    EXPECT_THAT([&] { assets.frame("z1.png"); }, throwsNaming("z1.png"));
}

} // namespace
} // namespace support
