#pragma once
// The last stop of an error that no event handler caught: a message box with the error
// icon, in Japanese. The caller then ends the program.
#include <exception>

#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

// A run-time error shows its number and description; an allocation failure is run-time
// error 7; a failed system call shows the system's own text and the call's name; any other
// exception its what(), read as UTF-8.
void ReportUnhandledError(FormHost& host, const std::exception& error);

}  // namespace quenvix
