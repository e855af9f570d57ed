// Variables shared by the start screen, the boards and the editor: the quiz
// tables, the folders and the set in use. A game's own numbers live in its
// model (game/game.h). Integers are 16-bit signed; every value starts as 0 or empty.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

struct Shared {
    std::int16_t Edit_Game_No = 0;  // 0..9, the game the editor shows
    // Quiz_Table[game][question]: raw quiz line; game 10 and question 9 unused.
    std::array<std::array<QString, 10>, 11> Quiz_Table;
    std::array<QString, 11> Picture_Table;  // raw picture line; entry 10 unused
    // The bytes each line was read with (no CR LF): a save writes them back
    // unchanged while the line's table entry is still what they decode to.
    std::array<std::array<QByteArray, 9>, 10> Quiz_Bytes;
    std::array<QByteArray, 10> Picture_Bytes;
    QString App_Dir;                        // program folder, one trailing separator
    // The quiz set in use: its folder (one trailing separator), holding
    // Quiz.qdf, BIP.QDF and img/, and its name. An empty Set_Dir is the
    // default set beside the program, App_Dir.
    QString Set_Dir;
    QString Set_Name;
};

// Folder of the data files and img/ of the set in use, one trailing separator.
inline const QString &setDir(const Shared &s)
{
    return s.Set_Dir.isEmpty() ? s.App_Dir : s.Set_Dir;
}

// The program's one instance.
Shared &shared();

// Adds delta unless the sum would leave the 16-bit range; then v keeps its value.
inline void addInt16(std::int16_t &v, int delta)
{
    const int sum = int(v) + delta;
    if (sum >= -32768 && sum <= 32767)
        v = std::int16_t(sum);
}
