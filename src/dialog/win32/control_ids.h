#pragma once
// Dialog control identifiers of the run-as dialog, shared by the dialog and the programs
// that drive it in tests. OK and Cancel carry the dialog manager's own IDOK and IDCANCEL,
// so that Enter and Esc reach them without code of ours.
namespace quenvix::control_id {

inline constexpr int kCmdOk = 1;      // IDOK
inline constexpr int kCmdCancel = 2;  // IDCANCEL
inline constexpr int kLblCaution = 1001;
inline constexpr int kOpts0 = 1002;
inline constexpr int kOpts1 = 1003;
inline constexpr int kLbls0 = 1004;
inline constexpr int kLbls1 = 1005;
inline constexpr int kLbls2 = 1006;
inline constexpr int kTxts0 = 1007;
inline constexpr int kTxts1 = 1008;
inline constexpr int kTxts2 = 1009;
inline constexpr int kFrame1 = 1010;
inline constexpr int kImage1 = 1011;

}  // namespace quenvix::control_id
