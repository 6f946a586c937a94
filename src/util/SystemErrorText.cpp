/*
 * Turns an error code into a sentence for the user. Both public overloads meet in the one that
 * takes a std::error_code: it maps the code to its portable condition, looks that up in a fixed
 * table of Korean sentences, and falls back to the category's own message with the number when the
 * table has no entry.
 */
#include "util/SystemErrorText.h"

namespace fileio {

namespace {

// Returns a string literal, which nobody has to free, or null when the table has no sentence.
const char* KoreanReason(std::errc error)
{
    switch (error) {
    case std::errc::no_such_file_or_directory:
        return "파일이나 폴더가 없습니다.";
    case std::errc::permission_denied:
        return "접근 권한이 없습니다.";
    case std::errc::operation_not_permitted:
        return "허용되지 않은 작업입니다.";
    case std::errc::is_a_directory:
        return "파일이 아니라 폴더입니다.";
    case std::errc::not_a_directory:
        return "경로의 일부가 폴더가 아닙니다.";
    case std::errc::file_exists:
        return "같은 이름의 파일이 이미 있습니다.";
    case std::errc::no_space_on_device:
        return "디스크에 남은 공간이 없습니다.";
    case std::errc::read_only_file_system:
        return "읽기 전용 파일 시스템입니다.";
    case std::errc::file_too_large:
        return "파일이 너무 큽니다.";
    case std::errc::filename_too_long:
        return "파일 이름이나 경로가 너무 깁니다.";
    case std::errc::too_many_symbolic_link_levels:
        return "심볼릭 링크가 너무 많이 이어집니다.";
    case std::errc::too_many_files_open:
        return "열린 파일이 너무 많습니다.";
    case std::errc::too_many_files_open_in_system:
        return "시스템에 열린 파일이 너무 많습니다.";
    case std::errc::io_error:
        return "입출력 오류가 났습니다.";
    case std::errc::device_or_resource_busy:
        return "장치나 파일을 다른 곳에서 쓰고 있습니다.";
    case std::errc::text_file_busy:
        return "실행 중인 파일이어서 바꿀 수 없습니다.";
    case std::errc::no_such_device_or_address:
        return "장치가 없습니다.";
    case std::errc::not_enough_memory:
        return "메모리가 부족합니다.";
    case std::errc::invalid_argument:
        return "잘못된 인자입니다.";
    case std::errc::cross_device_link:
        return "다른 장치로는 옮길 수 없습니다.";
    case std::errc::directory_not_empty:
        return "폴더가 비어 있지 않습니다.";
    case std::errc::broken_pipe:
        return "받는 쪽이 닫혔습니다.";
    // On Linux resource_unavailable_try_again has the same value, so a case of its own would be a
    // duplicate label there.
    case std::errc::operation_would_block:
        return "지금은 열 수 없습니다.";
    case std::errc::interrupted:
        return "작업이 중단되었습니다.";
    default:
        return nullptr;
    }
}

}  // namespace

std::string SystemErrorText(std::errc error)
{
    return SystemErrorText(std::make_error_code(error));
}

std::string SystemErrorText(const std::error_code& error)
{
    // On POSIX systems the system category is errno itself; on Windows it maps
    // the codes it knows to the same conditions.
    const std::error_condition condition = error.default_error_condition();
    // Values are errno numbers only in the generic category. The same number in another category
    // means something else, so the cast to std::errc depends on this test.
    if (condition.category() == std::generic_category()) {
        if (const char* korean = KoreanReason(static_cast<std::errc>(condition.value()))) return korean;
    }
    // A code with value 0 ends here too, since no case matches it.
    return error.message() + " (" + std::to_string(error.value()) + ")";
}

}  // namespace fileio
