// The numbers of the dialogs and the ids of their controls, for the dialogs and for whatever
// drives them from outside (the runner, the soak).
#pragma once

namespace dialogs {

// The dialog slots in use.
inline constexpr int WinnerDialogNumber = 2;
inline constexpr int ResultsDialogNumber = 5;
inline constexpr int SessionDialogNumber = 6;
inline constexpr int ConfigurationDialogNumber = 9;
inline constexpr int BetAmountDialogNumber = 12;
inline constexpr int AboutDialogNumber = 20;

// The platform's default command, which Enter raises in a dialog.
inline constexpr int EnterCommand = 1;

namespace WinnerControl {
inline constexpr int Message = 100;
inline constexpr int Parlay = 101;  // "Parlay Bet (Let it Ride!)"
inline constexpr int SameBet = 102; // "Same Bet (Take Winnings)"
inline constexpr int TakeAll = 103; // "Take Winnings and Bet Back"
inline constexpr int Ok = 105;
} // namespace WinnerControl

namespace BetAmountControl {
inline constexpr int Label = 100;
inline constexpr int Amount = 101;
inline constexpr int OneChip = 102;
inline constexpr int FiveChip = 103;
inline constexpr int TwentyFiveChip = 104;
inline constexpr int Ok = 105;
inline constexpr int TakeBack = 107;
} // namespace BetAmountControl

namespace ConfigurationControl {
inline constexpr int CashBox = 100;
inline constexpr int Cash100 = 101;
inline constexpr int Cash500 = 102;
inline constexpr int Cash1000 = 103;
inline constexpr int OddsBox = 104;
inline constexpr int SingleOdds = 105;
inline constexpr int DoubleOdds = 106;
inline constexpr int TripleOdds = 107;
inline constexpr int MinimumBox = 108;
inline constexpr int Minimum1 = 109;
inline constexpr int Minimum2 = 110;
inline constexpr int Minimum5 = 111;
inline constexpr int Minimum10 = 112;
inline constexpr int Sound = 115;
inline constexpr int Use = 117;
inline constexpr int Save = 118;
inline constexpr int Cancel = 119;
} // namespace ConfigurationControl

namespace ResultsControl {
inline constexpr int Ok = 100;
inline constexpr int StartingCash = 101;
inline constexpr int CurrentCash = 102;
inline constexpr int Result = 103;
inline constexpr int PointsMade = 104;
inline constexpr int PointsLost = 105;
inline constexpr int Chart = 106;
} // namespace ResultsControl

namespace SessionControl {
inline constexpr int Ok = 100;
inline constexpr int FirstLine = 101; // the lines of figures follow one another from here
} // namespace SessionControl

namespace AboutControl {
inline constexpr int Logo = 101;
inline constexpr int Description = 102;
inline constexpr int Ok = 103;
inline constexpr int Platform = 104;
inline constexpr int FirstCredit = 105;
inline constexpr int SecondCredit = 106;
} // namespace AboutControl

} // namespace dialogs
