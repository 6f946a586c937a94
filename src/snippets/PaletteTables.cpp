#include "snippets/PaletteTables.h"

#include <initializer_list>

namespace snippets {

// Look-alikes matter here: U+212B not U+00C5, U+2206 not U+0394, U+FFE5 not U+00A5.
const std::array<PaletteButton, kPaletteRows* kPaletteButtonsPerRow> kPaletteButtons = {{
    // row 1
    {0x00B6, u"단락 (Pilcrow)"},  // ¶
    {0x00A7, u"절 (Section)"},    // §
    {0x00A9, {}},                 // ©
    {0x00AE, {}},                 // ®
    {0x2122, {}},                 // ™
    {0x00AA, {}},                 // ª
    {0x00BA, {}},                 // º
    {0x2116, {}},                 // №
    {0x261C, {}},                 // ☜
    {0x261E, {}},                 // ☞
    {0x221A, {}},                 // √
    {0x0393, {}},                 // Γ
    {0x03A3, {}},                 // Σ
    {0x212B, {}},                 // Å
    {0x2121, {}},                 // ℡
    {0x260E, {}},                 // ☎
    {0x260F, {}},                 // ☏
    {0x2665, {}},                 // ♥
    {0x2661, {}},                 // ♡
    {0x263B, {}},                 // ☻
    {0x263A, {}},                 // ☺
    // row 2
    {0x2664, {}},                     // ♤
    {0x2660, {}},                     // ♠
    {0x2663, {}},                     // ♣
    {0x2666, {}},                     // ♦
    {0x25C7, {}},                     // ◇
    {0x2039, {}},                     // ‹
    {0x203A, {}},                     // ›
    {0x226A, {}},                     // ≪
    {0x226B, {}},                     // ≫
    {0x3010, {}},                     // 【
    {0x3011, {}},                     // 】
    {0x300E, {}},                     // 『
    {0x300F, {}},                     // 』
    {0x2030, u"마일당 (Per Mille)"},  // ‰
    {0x2605, {}},                     // ★
    {0x2606, {}},                     // ☆
    {0x2640, {}},                     // ♀
    {0x2642, {}},                     // ♂
    {0x263C, {}},                     // ☼
    {0x2025, {}},                     // ‥
    {0x2026, {}},                     // …
    // row 3
    {0x2668, {}},                    // ♨
    {0x203B, {}},                    // ※
    {0x0040, {}},                    // @
    {0x25C8, {}},                    // ◈
    {0x00BF, {}},                    // ¿
    {0x00A1, {}},                    // ¡
    {0x203C, {}},                    // ‼
    {0x02D0, {}},                    // ː
    {0x201B, {}},                    // ‛
    {0x201C, {}},                    // “
    {0x201D, {}},                    // ”
    {0x2020, {}},                    // †
    {0x2021, {}},                    // ‡
    {0x00B5, u"마이크로 (Micro)"},   // µ
    {0x2113, {}},                    // ℓ
    {0x2105, u"Care of"},            // ℅
    {0x2103, u"섭씨 (Celsius)"},     // ℃
    {0x2109, u"화씨 (Fahrenheit)"},  // ℉
    {0x20A3, u"프랑크 (Franc)"},     // ₣
    {0x20AC, u"유로 (Euro)"},        // €
    {0x00A2, u"센트 (Cent)"},        // ¢
    // row 4
    {0x2022, u"Bullet"},          // •
    {0x00B7, {}},                 // ·
    {0x203E, {}},                 // ‾
    {0x2312, {}},                 // ⌒
    {0x2040, {}},                 // ⁀
    {0x20A9, u"원 (Won)"},        // ₩
    {0xFFE5, u"옌 (Yen)"},        // ￥
    {0x00A3, u"파운드 (Pound)"},  // £
    {0x2669, {}},                 // ♩
    {0x266A, {}},                 // ♪
    {0x266C, {}},                 // ♬
    {0x266F, {}},                 // ♯
    {0x266D, {}},                 // ♭
    {0x2299, {}},                 // ⊙
    {0x0298, {}},                 // ʘ
    {0x03A6, {}},                 // Φ
    {0x24DE, {}},                 // ⓞ
    {0x032C, {}},                 // combining caron below
    {0x2207, {}},                 // ∇
    {0x2206, {}},                 // ∆
    {0x2235, {}},                 // ∵
}};

namespace {

struct Range {
    char16_t first;
    char16_t last;
};

std::vector<std::u16string> Expand(std::initializer_list<Range> ranges)
{
    std::vector<std::u16string> entries;
    for (const Range& range : ranges) {
        for (char16_t c = range.first; c <= range.last; ++c) entries.emplace_back(1, c);
    }
    return entries;
}

// Whole lines, spaces at either end included; U+032C and U+200E are escaped
// because they do not show.
const std::vector<std::u16string> kEmoticonsOne = {
    u"(^______^)",       u"(^)___(^)",   u"(⌒▽⌒)",
    u"( ^ω^ )",          u"(^ ｡ ^)",     u"ヾ(＠⌒ー⌒＠)ノ",
    u"(=^ o ^=)",        u"♡_♡",         u"( -  ¸-)",
    u"   ⌂  _⌂)",        u"(v⌒∼˚)☞",     u"☜(˚∼⌒V)",
    u"@(・●・)@",        u"囧─z",        u"(-｡-;",
    u"|ﾟo ﾟ ;;;;;",      u"Σ(￣。￣ﾉ)ﾉ", u"@(・●・)@",
    u"‾( °†° )‾",        u"(｀_´)ゞ",    u"(⊙ _ メ)",
    u"~(￣ρ￣~)",        u"(-,.ㅡ #",    u"(°C  °   )",
    u"(='-'=)~(='-')~*", u"∑⊙)++333=◀",  u"*･゜ﾟ･*:.｡..｡.:*･'(*ﾟ▽ﾟ*)'･*:.｡. .｡.:*･゜ﾟ･*",
};

const std::vector<std::u16string> kEmoticonsTwo = {
    u"( T_T)＼(^-^ )  괜찮아~",
    u"\"(｀ε´)  흥!",
    u"(´･_･`)a   그러니까, 그게...",
    u"( >_< )  잇힝~",
    u"(ㅋ_ㅋ  )  키득키득~",
    u"ㄱ(￣ー￣)┌  그러게 내가 뭐랬어...",
    u"(/`,')/  그러니까!",
    u"(      x       )   뱃살 좀 빼!!!",
    u"( ノ` 皿´)ノ  우씨!!!",
    u"(ご _ ご)ㆀ  힘들어...",
    u"θ . θ   졸려...",
    u"(( _ _ ))..zzzZZ  쿨쿨~",
    u"⌒   \u032C⌒)乃 :  최고~",
    u"┌(⌒ ー⌒)┐  뿌듯...",
    u"( っ '▽' )づ 방가방가",
    u"o(^▽^)o 헤헤~",
    u"¡¡(◎ θ ◎)¡¡   허걱!!",
    u"¡¡ (||\" ￣ㄷ￣)¡¡  헉~!",
    u"(*￣.￣) o―∈  콕~",
    u"へ(．_＇)ノ 휘청!~",
    u"＼(￣へ￣ \" )z  흥~ 삐뚤어질테다!",
    u" ☜(·θ·)☞ 삐약, 삐약~",
    u"\u200E┓(⌒ㅠ⌒)┏  쿄쿄~",
    u"ㄱ(TーT)┌  어쩔수 없잖아?",
    u"ヽ(｀Д´)ノ 뭐?",
    u"(´・ω・｀) 힝~",
    u"(′へ｀  )   어흑~ ",
    u"(´･_･`)  음....",
    u"_( ㅡωㅡ )_  아~ 피곤해...",
    u"~( ^θ^)ノ  랄라~",
    u"( ^   , ^) ~♬  룰루랄라~",
    u"((//∇//))  부끄~ 부끄~",
    u"＼(´ ∇`)ノ  야호~",
    u"＿|￣|○ ...털썩!!!",
    u"＿|￣|( • ¸•)\" ... 불렀니?",
    u"へ(￣∇￣へ) ...   살.금.살.금...",
    u"ε=ε=ε=ε=ε=┌(; ￣◇￣)┘  후다닥~",
    u"(^_−)−☆  윙크~ (*'-⌒*)~♡ ",
    u"(ノ ゜Д゜)ノ  잠깐만 기다려봐...",
    u"(￣。 ￣)y-~~  엽세여?",
    u"d=(≥∇≤)=b  좋아! 달려~",
};

// A range stands for every code point from its first to its last.
std::vector<std::u16string> Numbers()
{
    return Expand({{0x2460, 0x246E},
                   {0x2160, 0x2169},
                   {0x00BC, 0x00BE},
                   {0x2153, 0x2153},
                   {0x2154, 0x2154},
                   {0x215B, 0x215F},
                   {0x00B9, 0x00B9},
                   {0x00B2, 0x00B2},
                   {0x00B3, 0x00B3}});
}

std::vector<std::u16string> Math()
{
    return Expand({{0x002B, 0x002B}, {0x2212, 0x2212}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x003D, 0x003D},
                   {0x2260, 0x2260}, {0x2248, 0x2248}, {0x2261, 0x2261}, {0x00B1, 0x00B1}, {0x2200, 0x2200},
                   {0x2203, 0x2203}, {0x2208, 0x2208}, {0x220B, 0x220B}, {0x220F, 0x220F}, {0x2211, 0x2211},
                   {0x221A, 0x221C}, {0x221E, 0x2222}, {0x2227, 0x222C}, {0x222E, 0x222E}, {0x2234, 0x2234},
                   {0x2237, 0x2237}, {0x223D, 0x223D}, {0x2264, 0x2267}, {0x2282, 0x2282}, {0x2283, 0x2283},
                   {0x2286, 0x2286}, {0x2287, 0x2287}, {0x22BF, 0x22BF}, {0x212E, 0x212E}, {0x2202, 0x2202}});
}

std::vector<std::u16string> Arrows()
{
    return Expand(
        {{0x2190, 0x2190}, {0x2192, 0x2192}, {0x2191, 0x2191}, {0x2193, 0x2199}, {0x21D2, 0x21D2}, {0x21D4, 0x21D4}});
}

// The 30th entry is U+2562, not the all-double U+2563.
std::vector<std::u16string> Lines()
{
    return Expand({{0x250C, 0x250C}, {0x2500, 0x2500}, {0x2510, 0x2510}, {0x2502, 0x2502}, {0x2514, 0x2514},
                   {0x2518, 0x2518}, {0x251C, 0x251C}, {0x2524, 0x2524}, {0x252C, 0x252C}, {0x2534, 0x2534},
                   {0x253C, 0x253C}, {0x250F, 0x250F}, {0x2501, 0x2501}, {0x2513, 0x2513}, {0x2503, 0x2503},
                   {0x2517, 0x2517}, {0x251B, 0x251B}, {0x2523, 0x2523}, {0x252B, 0x252B}, {0x2533, 0x2533},
                   {0x253B, 0x253B}, {0x254B, 0x254B}, {0x2554, 0x2554}, {0x2550, 0x2550}, {0x2557, 0x2557},
                   {0x255A, 0x255A}, {0x255D, 0x255D}, {0x2551, 0x2551}, {0x2560, 0x2560}, {0x2562, 0x2562},
                   {0x2566, 0x2566}, {0x2569, 0x2569}, {0x256C, 0x256C}});
}

std::vector<std::u16string> Shapes()
{
    return Expand({{0x2580, 0x2588}, {0x2591, 0x2593}, {0x25A0, 0x25A9}, {0x25B0, 0x25B2}, {0x25BC, 0x25BC},
                   {0x25B3, 0x25B3}, {0x25BD, 0x25BD}, {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25B7, 0x25B7},
                   {0x25C1, 0x25C1}, {0x25BA, 0x25BA}, {0x25C4, 0x25C4}, {0x25C6, 0x25C8}, {0x25E2, 0x25E5},
                   {0x25EA, 0x25EA}, {0x25EB, 0x25EB}, {0x25CB, 0x25CB}, {0x25CE, 0x25CE}, {0x25D0, 0x25D0},
                   {0x25D1, 0x25D1}, {0x25CF, 0x25CF}, {0x25AC, 0x25AC}, {0x00B0, 0x00B0}});
}

}  // namespace

const std::vector<PaletteList>& PaletteLists()
{
    static const std::vector<PaletteList> lists = {
        {"ListBoxEmoticonsOne", u"이모티콘 1", 14, 131, 12, 14, kEmoticonsOne},
        {"ListBoxEmoticonsTwo", u"이모티콘 2", 158, 223, 12, 14, kEmoticonsTwo},
        {"ListBoxNumbers", u"숫자", 394, 58, 16, 19, Numbers()},
        {"ListBoxMath", u"수학", 467, 58, 16, 19, Math()},
        {"ListBoxArrows", u"화살표", 541, 58, 16, 19, Arrows()},
        {"ListBoxLines", u"선", 614, 58, 16, 19, Lines()},
        {"ListBoxShapes", u"도형", 687, 58, 16, 19, Shapes()},
    };
    return lists;
}

}  // namespace snippets
