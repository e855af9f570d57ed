// The quiz editor's colours, words and sizes. The window is laid out by Qt's
// layouts and can take any size; sizes here are in multiples of the text's
// pixel size (textPixels), so the editor grows with the screen.
#pragma once

#include <cstdint>

namespace editor_layout {

struct Box {
    int x, y, width, height;
    constexpr int bottom() const { return y + height; }
};

inline constexpr const char *kFace = "굴림";  // every text of the editor

inline constexpr std::uint32_t kWindowColour = 0xC0C0FF;  // 0x00FFC0C0 as BBGGRR
inline constexpr std::uint32_t kBrowseColour = 0xFFC0C0;  // 0x00C0C0FF as BBGGRR
inline constexpr std::uint32_t kCaptionInk = 0x0000FF;    // blue
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kNoteColour = 0xFFF4C0;    // the note about changed text

// ---- window ----
// The least size: the picture store's thumbnails fit in it.
inline constexpr int kMinWidth = 852;
inline constexpr int kMinHeight = 593;
// The window opens at this share of the screen's free area.
inline constexpr double kScreenShare = 0.85;
// Text pixels per pixel of the screen's free height, and the least size:
// 18 px on a 1920 x 1080 screen, 36 px on 3840 x 2160.
inline constexpr double kTextPerScreenHeight = 1.0 / 58;
inline constexpr int kLeastTextPixels = 16;

inline constexpr const char *kCaption = "번 게임 문제 입력";  // after the game's number
inline constexpr const char *kHeading =
    "게임에 들어갈 9문제와 그림을 입력하고 저장하기를 누르세요. 왼쪽 목록에서 게임을 고릅니다.";
inline constexpr const char *kCaptionLabel = "내용 설명";
inline constexpr const char *kText1Design = "교만한 인간들이 하나님께 대적하여 세운 탑";
inline constexpr const char *kFrameCaptionSuffix = "번 문제";
inline constexpr const char *kQuestionLabel = "문제";
inline constexpr const char *kAnswerLabel = "정답";
inline constexpr const char *kBrowseText = "그림 찾아보기";
inline constexpr const char *kStoreText = "그림창고";
inline constexpr const char *kSaveText = "저장하기";
inline constexpr const char *kCancelText = "취소";
inline constexpr const char *kImportText = "CSV 가져오기";
inline constexpr const char *kExportText = "CSV 내보내기";
inline constexpr const char *kPrintText = "인쇄 / PDF";

// ---- picture store ----
inline constexpr int kThumbSize = 100;
inline constexpr int kThumbColumns = 7;
inline constexpr int kThumbStep = 110;     // across
inline constexpr int kThumbRowStep = 104;  // down
constexpr Box IB_Img(int i)
{
    return {34 + kThumbStep * (i % kThumbColumns), 8 + kThumbRowStep * (i / kThumbColumns),
            kThumbSize, kThumbSize};
}
inline constexpr const char *kStoreCloseText = "닫기";

}  // namespace editor_layout
