#include "engine/core/ReadWholeFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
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
    for (int i = 0; i < 40000; ++i) bytes.push_back(char(i * 7 % 256));
    bytes += std::string("\r\n\0end", 6);
    const auto text = eng::ReadWholeFile(Write("bytes.bin", bytes), bytes.size());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, bytes);
    EXPECT_EQ(eng::ReadWholeFile(Write("empty.json", ""), 0), std::string());
}

// What cannot be read gives nothing and one line naming the path; a pipe or a device is never waited
// on nor read, and a file above the limit is not read at all.
TEST_F(ReadWholeFileTest, WhatIsNotABoundedRegularFileGivesOneError) {
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        size_t limit;
        std::string error;
    } cases[] = {
        {(dir / "missing.json").string(), 100, (dir / "missing.json").string() + ": file not found"},
        {dir.string(), 100, dir.string() + " is a folder, not a file"},
        {fifo, 100, fifo + " is not a regular file"},
        {"/dev/zero", 100, "/dev/zero is not a regular file"},
        {Write("big.json", std::string(101, 'x')), 100,
         (dir / "big.json").string() + " is larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ReadWholeFile(c.path, c.limit, &error).has_value()) << c.path;
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.path;
    }
    EXPECT_EQ(eng::ReadWholeFile(Write("fits.json", std::string(100, 'x')), 100), std::string(100, 'x'));
}

}  // namespace
