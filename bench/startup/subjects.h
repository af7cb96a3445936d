#pragma once
// The programs whose start-up is compared: the run-as dialog and its three references, all
// found beside this tool and started with the same typical command line.
#include <string>
#include <vector>

namespace quenvix::bench {

struct Subject {
    std::string name;          // how the results name it (ASCII)
    std::wstring path;         // the executable
    std::wstring commandLine;  // writable copy is made per start
    std::wstring caption;      // title of the dialog that counts as "shown"
};

// QuenvixW.exe first, then the plain resource dialog with the same controls, the empty
// dialog and the credential prompt.
std::vector<Subject> Subjects();

}  // namespace quenvix::bench
