#pragma once
// Dialog control identifiers of the run-as dialog, shared by the dialog and the programs
// that drive it in tests. OK and Cancel carry the dialog manager's own IDOK and IDCANCEL,
// so that Enter and Esc reach them without code of ours.
namespace quenvix::control_id {

inline constexpr int kOkButton = 1;      // IDOK
inline constexpr int kCancelButton = 2;  // IDCANCEL
inline constexpr int kCautionLabel = 1001;
inline constexpr int kCurrentAccountOption = 1002;
inline constexpr int kEnteredUserOption = 1003;
inline constexpr int kUserLabel = 1004;
inline constexpr int kPasswordLabel = 1005;
inline constexpr int kDomainLabel = 1006;
inline constexpr int kUserBox = 1007;
inline constexpr int kPasswordBox = 1008;
inline constexpr int kDomainBox = 1009;
inline constexpr int kCredentialsFrame = 1010;
inline constexpr int kAppIcon = 1011;

}  // namespace quenvix::control_id
