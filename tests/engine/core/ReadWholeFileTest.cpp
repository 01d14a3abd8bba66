/*
 * Checks that a file's bytes come back unchanged and that a path which cannot be read gives an
 * empty optional. Write puts the exact bytes in a temporary folder and returns the path, so it can
 * be passed straight to ReadWholeFile.
 */
#include "engine/core/ReadWholeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class ReadWholeFileTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("sr-read-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
};

TEST_F(ReadWholeFileTest, GivesEveryByteAsWritten) {
    // Larger than one read, with NULs, CR LF and bytes above 0x7F: nothing translated or cut short.
    std::string bytes;
    // 7 and 256 share no factor, so each run of 256 bytes holds every byte value once.
    for (int i = 0; i < 40000; ++i) bytes.push_back(char(i * 7 % 256));
    // The length is given because the text holds a NUL; without it only "\r\n" would be added.
    bytes += std::string("\r\n\0end", 6);
    const auto text = eng::ReadWholeFile(Write("bytes.bin", bytes));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, bytes);
    // An empty file still gives a value, an empty string; an optional without a value would not
    // compare equal to it.
    EXPECT_EQ(eng::ReadWholeFile(Write("empty.json", "")), std::string());
}

TEST_F(ReadWholeFileTest, MissingFileOrFolderGivesNothing) {
    EXPECT_FALSE(eng::ReadWholeFile((dir / "missing.json").string()).has_value());
    // On Linux a folder can be opened for reading and fails only when read, so a successful open
    // is not proof enough.
    EXPECT_FALSE(eng::ReadWholeFile(dir.string()).has_value());
}

}  // namespace
