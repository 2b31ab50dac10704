/*
 * Checks that stored data survives restarts, damage, failed writes and paths that point elsewhere.
 * The options tests open the file anew to see what is really on the disk. The folder tests go
 * through DiskFolder, whose reads are answered by the fixture's loop.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/DesktopFixture.h"
#include "platform/desktop/DiskFolder.h"
#include "platform/desktop/File.h"
#include "platform/desktop/OptionsFile.h"

namespace {

using namespace platform;

class DesktopStorage : public DesktopFixture {
protected:
    std::optional<Bytes> read(DiskFolder& disk, const std::string& path) {
        return await<std::optional<Bytes>>([&](auto done) { return disk.read(path, done); });
    }
};

TEST_F(DesktopStorage, OptionsSurviveARestartAndADamagedFileReadsAsEmpty) {
    const auto path = folder / "new" / "options";
    const std::string awkward = "a=b&c\n+%20 ğ";
    // Each temporary object reads the file afresh, as after a restart, and the second set() must
    // keep the first one's value. The folder "new" doesn't exist yet.
    ASSERT_TRUE(OptionsFile(path).set("name", awkward));
    ASSERT_TRUE(OptionsFile(path).set("sound", "1"));
    EXPECT_EQ(OptionsFile(path).get("name"), awkward);

    const Bytes sound = *readFile(path);
    // Empty, one byte short, one byte too long, and of the right length with wrong contents.
    for (const Bytes& damaged :
         {Bytes(), sound.substr(0, sound.size() - 1), sound + "x", Bytes(sound.size(), '\xFF')}) {
        replaceFile(path, damaged);
        EXPECT_EQ(OptionsFile(path).get("name"), std::nullopt);
    }
}

TEST_F(DesktopStorage, AWriteCutShortLeavesTheOldOptions) {
    OptionsFile options(folder / "options");
    options.set("name", "old");

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // A file can't grow beyond 100 bytes now, so the value of 1000 fails partway. The hard limit
    // is kept, which lets the usual one be restored.
    const rlimit tight{100, usual.rlim_max};
    // The signal's default action would end the process; ignored, it leaves the write to fail with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = options.set("name", std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(options.get("name"), "old");
    EXPECT_EQ(OptionsFile(folder / "options").get("name"), "old");
    // The options file must be alone in the folder, with no half-written one beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(DesktopStorage, NoPathLeavesTheFolder) {
    const auto outside = folder / "secret";
    replaceFile(outside, "kept");
    DiskFolder disk(folder / "storage", inbox);
    disk.write("skins/oak.png", "oak");
    EXPECT_EQ(read(disk, "skins/oak.png"), "oak");
    EXPECT_EQ(read(disk, "skins"), std::nullopt);

    // The absolute path would replace the folder when joined to it. The last one is 15 bytes with
    // a zero inside, which a C call would cut to the existing "skins/oak.png".
    for (const std::string& path :
         std::vector<std::string>{"../secret", "skins/../../secret", outside, "", {"skins/oak.png\0x", 15}}) {
        disk.write(path, "overwritten");
        EXPECT_EQ(read(disk, path), std::nullopt) << path;
    }
    EXPECT_EQ(readFile(outside), "kept");
}

TEST_F(DesktopStorage, ADroppedReadIsNeverAnswered) {
    DiskFolder disk(folder, inbox);
    Handle second;
    const Handle first = disk.read("a", [&](auto) { second.reset(); });
    second = disk.read("b", [](auto) { ADD_FAILURE(); });
    // Asked for last, so running the loop until its answer gives the dropped one its chance to
    // come.
    read(disk, "c");
}

}  // namespace
