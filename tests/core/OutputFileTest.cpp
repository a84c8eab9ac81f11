// The rule for every output path: a regular file is replaced only by the
// whole new content, a character device is written directly with its
// errors told, anything else is refused and left as it is.
#include "core/runtime/OutputFile.h"

#include "common/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace natcomp;

namespace {

namespace fs = std::filesystem;

class OutputFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "natcomp-output-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path at(const char* name) const { return folder_ / name; }

    static std::string content(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

    // The names in the folder, so that a temporary file left behind shows.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto& entry : fs::directory_iterator(folder_))
            all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }

    fs::path folder_;
};

TEST_F(OutputFolder, ANewFileAppearsOnlyWhenCommitted)
{
    OutputFile file(at("results.csv").string());
    ASSERT_TRUE(file.isOpen()) << file.reason();
    EXPECT_TRUE(file.write("line,layout\r\n"));
    EXPECT_TRUE(file.write("2,lbend\r\n"));
    EXPECT_FALSE(fs::exists(at("results.csv")));
    EXPECT_TRUE(file.commit()) << file.reason();
    EXPECT_EQ(content(at("results.csv")), "line,layout\r\n2,lbend\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"results.csv"});
}

TEST_F(OutputFolder, AnOlderFileStaysUntilTheNewOneIsWhole)
{
    write(at("sheet.pdf"), "the older sheet");
    ::chmod(at("sheet.pdf").c_str(), 0640);
    fs::create_symlink("sheet.pdf", at("latest.pdf"));
    {
        OutputFile abandoned(at("sheet.pdf").string());
        ASSERT_TRUE(abandoned.write("half a sheet"));
    }
    EXPECT_EQ(content(at("sheet.pdf")), "the older sheet");
    EXPECT_EQ(names(), (std::vector<std::string>{"latest.pdf", "sheet.pdf"}));

    // Through the link: the file it names is replaced, the link stays one.
    OutputFile file(at("latest.pdf").string());
    ASSERT_TRUE(file.write("the new sheet"));
    ASSERT_TRUE(file.commit()) << file.reason();
    EXPECT_TRUE(fs::is_symlink(at("latest.pdf")));
    EXPECT_EQ(content(at("sheet.pdf")), "the new sheet");
    EXPECT_EQ(fs::status(at("sheet.pdf")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(names(), (std::vector<std::string>{"latest.pdf", "sheet.pdf"}));
}

// A full disk, as a file size limit makes it: the write fails, the older
// file stays, and no temporary file is left.
TEST_F(OutputFolder, AWriteErrorKeepsTheOlderFile)
{
    write(at("sheet.pdf"), "the older sheet");
    bool written = true;
    std::string reason;
    {
        const FileSizeLimit fullDisk(4096);
        OutputFile file(at("sheet.pdf").string());
        written = file.write(std::string(8192, 'x')) && file.commit();
        reason = file.reason();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(content(at("sheet.pdf")), "the older sheet");
    EXPECT_EQ(names(), std::vector<std::string>{"sheet.pdf"});
}

TEST_F(OutputFolder, ACharacterDeviceIsWrittenDirectlyWithItsErrorsTold)
{
    OutputFile null("/dev/null");
    ASSERT_TRUE(null.isOpen()) << null.reason();
    EXPECT_TRUE(null.write("nothing"));
    EXPECT_TRUE(null.commit());

    OutputFile full("/dev/full");
    ASSERT_TRUE(full.isOpen()) << full.reason();
    EXPECT_FALSE(full.write("a sheet"));
    EXPECT_EQ(full.reason(), "No space left on device");
    EXPECT_FALSE(full.commit());
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(OutputFolder, AnythingElseIsRefusedAtOnceAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    fs::create_directory(at("folder"));
    fs::create_symlink(at("missing"), at("dangling"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    for (const char* name : {"pipe", "folder", "dangling", "socket"}) {
        OutputFile file(at(name).string());  // a pipe would wait for a reader for ever
        EXPECT_FALSE(file.isOpen()) << name;
        EXPECT_FALSE(file.reason().empty()) << name;
        EXPECT_FALSE(file.write("x"));
        EXPECT_FALSE(file.commit());
    }
    ::close(listening);
    EXPECT_TRUE(fs::is_fifo(at("pipe")));
    EXPECT_TRUE(fs::is_directory(at("folder")));
    EXPECT_TRUE(fs::is_symlink(at("dangling")));
    EXPECT_FALSE(fs::exists(at("missing")));
    EXPECT_TRUE(fs::is_socket(at("socket")));
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling", "folder", "pipe", "socket"}));
}

TEST_F(OutputFolder, AMissingFolderIsTold)
{
    OutputFile file(at("no/folder.csv").string());
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.reason(), "No such file or directory");
}

}  // namespace
