// The craps layout: felt, rails, every bet box at its region, the chip rack.
#include "tools/artgen/pictures.h"

#include <string>
#include <utility>

namespace artgen {

namespace {

constexpr Colour Felt = DarkGreen;
constexpr Colour Line = White;
constexpr Colour Rail = Olive;

// Bet boxes are framed on their region's border pixels, so the inside of a frame is
// exactly the inside of the region that takes the click.
struct Box {
    int Left, Top, Right, Bottom;
    int CentreX() const { return (Left + Right) / 2; }
    int CentreY() const { return (Top + Bottom) / 2; }
};

void Frame(Canvas& table, Box box) {
    FrameBox(table, box.Left, box.Top, box.Right, box.Bottom, Line);
}

const TextStyle Huge{Face::SerifBold, 28, 0.0, 0};
const TextStyle Big{Face::SansBold, 22, 0.0, 1};
const TextStyle Label{Face::SansBold, 13, 0.0, 0};
const TextStyle Small{Face::SansBold, 10, 0.0, 0};
const TextStyle Strip{Face::SansBold, 12, 0.0, 0};
const TextStyle Rack{Face::SansBold, 10, 0.0, 0};
const TextStyle Caption{Face::SansBold, 12, 0.0, -1};

// The rail is padded leather: a light edge towards the felt, a dark groove near it.
void DrawRails(Canvas& table) {
    FillBox(table, 0, 0, 33, 410, Rail);
    FillBox(table, 28, 0, 28, 410, Black);
    FillBox(table, 29, 0, 29, 410, Yellow);
    FillBox(table, 34, 0, 34, 410, Black);
    FillBox(table, 0, 411, 639, 411, Black);
    FillBox(table, 0, 412, 639, 439, Rail);
    FillBox(table, 29, 412, 639, 412, Yellow);
    FillBox(table, 0, 440, 639, 440, Black);
}

// A yellow pinstripe round the playing field, with rounded top corners, running into the rail.
void DrawPinstripe(Canvas& table) {
    constexpr int Left = 39, Top = 5, Right = 633, Bottom = 410, Radius = 8;
    FillBox(table, Left + Radius, Top, Right - Radius, Top, Yellow);
    FillBox(table, Left, Top + Radius, Left, Bottom, Yellow);
    FillBox(table, Right, Top + Radius, Right, Bottom, Yellow);
    FillRingSector(table, Left + Radius + 0.5, Top + Radius + 0.5, Radius - 0.5, Radius + 0.5, 270.0, 360.0,
                   Yellow);
    FillRingSector(table, Right - Radius + 0.5, Top + Radius + 0.5, Radius - 0.5, Radius + 0.5, 0.0, 90.0,
                   Yellow);
}

void DrawPointBoxes(Canvas& table, Lettering& lettering) {
    struct Column {
        int Left, Right;
        const char* Name;
        const char* Pays; // what a place bet on the number pays
    };
    const Column columns[] = {{94, 148, "4", "9 TO 5"},     {150, 207, "5", "7 TO 5"},
                              {209, 266, "SIX", "7 TO 6"},  {268, 323, "8", "7 TO 6"},
                              {325, 381, "NINE", "7 TO 5"}, {383, 438, "10", "9 TO 5"}};
    for (const Column& column : columns) {
        Frame(table, {column.Left, 47, column.Right, 86});
        Frame(table, {column.Left, 98, column.Right, 135});
        Frame(table, {column.Left, 136, column.Right, 161});
        const int centre = (column.Left + column.Right) / 2;
        const bool word = std::string(column.Name).size() > 2;
        const TextStyle style{Face::SerifBold, word ? 17 : 28, 0.0, 0};
        lettering.DrawCentred(table, style, centre, 117, column.Name, Yellow, Black);
        lettering.DrawCentred(table, Small, centre, 149, column.Pays, White);
    }
    // The all-numbers and inside strips take no bets: plain bands.
    FillBox(table, 94, 89, 439, 95, Line);
    FillBox(table, 94, 164, 439, 170, Line);
}

void DrawDiceTray(Canvas& table) {
    FrameBox(table, 94, 173, 213, 236, Black);
    FillBox(table, 101, 180, 150, 229, White);
    FillBox(table, 157, 180, 206, 229, White);
}

void DrawLineBets(Canvas& table, Lettering& lettering) {
    const Box come{216, 173, 408, 236};
    Frame(table, come);
    lettering.DrawOutlined(table, Big, come.CentreX(), 188, "COME", Red, White);

    const Box dontPass{66, 240, 408, 272};
    Frame(table, dontPass);
    // The don't bets are barred on a 2, shown as two ones.
    lettering.DrawAligned(table, Strip, 104, 256, "DON'T PASS BAR", White, false);
    DrawSmallDie(table, 221, 250, 12, 1);
    DrawSmallDie(table, 234, 250, 12, 1);
    lettering.DrawAligned(table, Strip, 404, 256, "DON'T COME BAR", White, true);

    const Box pass{44, 342, 408, 378};
    Frame(table, pass);
    lettering.DrawCentred(table, Big, 135, 360, "PASS LINE", White, Black);
    lettering.DrawCentred(table, Big, 340, 360, "PASS LINE", White, Black);

    const Box odds{44, 382, 408, 410};
    Frame(table, odds);
    lettering.DrawCentred(table, Label, 135, 396, "PASS LINE ODDS", Yellow);
    lettering.DrawCentred(table, Label, 340, 396, "PASS LINE ODDS", Yellow);
}

void DrawFieldAndBig(Canvas& table, Lettering& lettering) {
    const Box field{130, 276, 408, 330};
    Frame(table, field);
    const char* numbers[] = {"2", "3", "4", "9", "10", "11", "12"};
    for (int i = 0; i < 7; ++i) {
        const int x = 152 + i * 39;
        if (i == 0 || i == 6) {
            FillRing(table, x + 0.5, 289.5, 9.0, 10.5, Yellow);
        }
        lettering.DrawCentred(table, Label, x, 289, numbers[i], White);
    }
    lettering.DrawCentred(table, Big, 195, 315, "FIELD", Yellow, Black);
    lettering.DrawCentred(table, Small, 350, 310, "2 PAYS DOUBLE", Yellow);
    lettering.DrawCentred(table, Small, 350, 322, "12 PAYS TRIPLE", Yellow);

    const Box big{66, 276, 128, 338};
    Frame(table, big);
    // The split is where the click is decided: x + y below 401 is the six.
    for (int y = 276; y <= 338; ++y) {
        table.Set(400 - y, y, Line);
        table.Set(401 - y, y, Line);
    }
    lettering.DrawOutlined(table, Huge, 85, 297, "6", Red, White);
    lettering.DrawOutlined(table, Huge, 110, 319, "8", Red, White);
}

void DrawCAndE(Canvas& table, Lettering& lettering) {
    Frame(table, {411, 173, 446, 378});
    for (int i = 0; i < 7; ++i) {
        const double cy = 188.5 + i * 29.0;
        FillDisc(table, 428.5, cy, 12.5, White);
        FillDisc(table, 428.5, cy, 11.0, i % 2 ? Yellow : Red);
        lettering.DrawCentred(table, Label, 429, static_cast<int>(cy), i % 2 ? "E" : "C",
                              i % 2 ? Black : White);
    }
}

// The one-roll and hardway bets, each with what it really pays on this table.
void DrawPropositions(Canvas& table, Lettering& lettering) {
    struct NamedBet {
        Box Area;
        const char* Name;
        const char* Pays;
        int NameCentre;
    };
    const TextStyle seven{Face::SansBold, 17, 0.0, 1};
    const NamedBet named[] = {
        {{450, 96, 627, 129}, "SEVEN", "4 TO 1", 530},
        {{450, 132, 627, 165}, "ANY CRAPS", "7 TO 1", 530},
        {{450, 348, 627, 378}, "HORN", "2-3-11-12", 515},
    };
    for (const NamedBet& bet : named) {
        Frame(table, bet.Area);
        if (bet.Area.Top == named[0].Area.Top) {
            lettering.DrawOutlined(table, seven, bet.NameCentre, bet.Area.CentreY(), bet.Name, Red, White);
        } else {
            lettering.DrawCentred(table, Label, bet.NameCentre, bet.Area.CentreY(), bet.Name, White, Black);
        }
        lettering.DrawAligned(table, Small, 622, bet.Area.CentreY(), bet.Pays, Yellow, true);
    }

    struct DiceBet {
        Box Area;
        int DieA, DieB;
        const char* Pays; // the hard eight pays 7 to 1 like the hard four and ten
    };
    const DiceBet dice[] = {
        {{450, 168, 537, 209}, 3, 3, "9 TO 1"},  {{540, 168, 627, 209}, 5, 5, "7 TO 1"},
        {{450, 213, 537, 253}, 4, 4, "7 TO 1"},  {{540, 213, 627, 253}, 2, 2, "7 TO 1"},
        {{450, 256, 537, 297}, 1, 1, "30 TO 1"}, {{540, 256, 627, 297}, 1, 2, "15 TO 1"},
        {{450, 300, 537, 344}, 6, 6, "30 TO 1"}, {{540, 300, 627, 344}, 5, 6, "15 TO 1"},
    };
    for (const DiceBet& bet : dice) {
        Frame(table, bet.Area);
        const int cx = bet.Area.Left + 56; // right of where the chips go
        DrawSmallDie(table, cx - 15, bet.Area.Top + 6, 14, bet.DieA);
        DrawSmallDie(table, cx + 1, bet.Area.Top + 6, 14, bet.DieB);
        lettering.DrawCentred(table, Small, cx, bet.Area.Bottom - 10, bet.Pays, Yellow);
    }
}

void DrawCrown(Canvas& table, Lettering& lettering) {
    // Decorative stacks of chips beside the name, with one chip lying face up in front.
    DrawChipTower(table, 456, 86, 12, 100);
    DrawChipTower(table, 481, 86, 8, 25);
    DrawChipTower(table, 506, 86, 5, 5);
    const Canvas mask = DrawChipMask();
    Paste(table, DrawChip(lettering, 1), 522, 68, &mask);
    const TextStyle name{Face::SansBold, 27, 0.25, 1};
    lettering.DrawCentred(table, name, 578, 50, "RUXO!", Yellow, Black);
}

void DrawRack(Canvas& table, Lettering& lettering) {
    FillBox(table, 41, 415, 89, 436, LightGray);
    FillBox(table, 41, 415, 89, 415, White);
    FillBox(table, 41, 415, 41, 436, White);
    FillBox(table, 41, 436, 89, 436, Gray);
    FillBox(table, 89, 415, 89, 436, Gray);
    lettering.DrawCentred(table, Rack, 65, 425, "RESET", Black);
    const Canvas mask = DrawChipMask();
    const int chips[][2] = {{1, 93}, {5, 119}, {25, 144}, {100, 170}};
    for (const auto& [denomination, x] : chips) {
        Paste(table, DrawChip(lettering, denomination), x, 415, &mask);
    }
    // The captions end just before the numbers of the status line and share their baseline
    // (the system font's cell starts at y 418 and its baseline lies 13 pixels below).
    for (const auto& [end, caption] : {std::pair{315, "Cash = $"}, std::pair{465, "Total Bet = $"}}) {
        lettering.Draw(table, Caption, end - lettering.Measure(Caption, caption).Right, 431, caption, Black);
    }
}

} // namespace

Canvas DrawTable(Lettering& lettering) {
    Canvas table(640, 480, Felt);
    DrawRails(table);
    DrawPinstripe(table);
    DrawPointBoxes(table, lettering);
    DrawDiceTray(table);
    DrawLineBets(table, lettering);
    DrawFieldAndBig(table, lettering);
    DrawCAndE(table, lettering);
    DrawPropositions(table, lettering);
    DrawCrown(table, lettering);
    DrawRack(table, lettering);
    return table;
}

} // namespace artgen
