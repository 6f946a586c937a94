#include "util/SystemErrorText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct Reason {
    std::errc error;
    const char* korean;
};

TEST(SystemErrorText, TheReasonsUsersMeetReadInKoreanWhateverTheLocale)
{
    const Reason reasons[] = {
        {std::errc::is_a_directory, "파일이 아니라 폴더입니다."},
        {std::errc::permission_denied, "접근 권한이 없습니다."},
        {std::errc::no_space_on_device, "디스크에 남은 공간이 없습니다."},
        {std::errc::read_only_file_system, "읽기 전용 파일 시스템입니다."},
        {std::errc::too_many_symbolic_link_levels, "심볼릭 링크가 너무 많이 이어집니다."},
    };
    for (const Reason& r : reasons) {
        EXPECT_EQ(fileio::SystemErrorText(r.error), r.korean);
        EXPECT_EQ(fileio::SystemErrorText(std::make_error_code(r.error)), r.korean);
    }
#ifndef _WIN32
    // The file layer hands on errno as the system's code.
    EXPECT_EQ(fileio::SystemErrorText(std::error_code(EISDIR, std::system_category())), "파일이 아니라 폴더입니다.");
#endif
}

TEST(SystemErrorText, AnyOtherReasonKeepsTheSystemsWordsAndItsCode)
{
    const std::error_code rare = std::make_error_code(std::errc::protocol_error);
    EXPECT_EQ(fileio::SystemErrorText(rare), rare.message() + " (" + std::to_string(rare.value()) + ")");
}

}  // namespace
