#pragma once
// Resource and control identifiers of the plain resource dialog.
#define IDD_PLAIN 100
#define IDI_PLAIN 1
#define IDC_USER_BOX 1005
#define IDC_DOMAIN_BOX 1009
#define IDC_CURRENT_OPTION 1002
#define IDC_USER_OPTION 1003
