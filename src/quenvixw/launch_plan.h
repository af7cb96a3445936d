#pragma once
// What OK starts, decided in one place from the request and the dialog's boxes: the
// route, the program's file and its arguments, and which Quenvix.exe. OK's tip shows this
// decision and the start carries it out; nothing searches again on the way.
#include <optional>
#include <string>
#include <string_view>

#include "quenvixw/direct_start_program.h"
#include "quenvixw/handed_on_program.h"
#include "quenvixw/launch_request.h"
#include "quenvixw/run_as_form_ports.h"

namespace quenvix {

enum class LaunchRoute {
    Direct,        // the program as the current account
    OwnQuenvix,    // through this project's Quenvix, which reports how it went
    OtherQuenvix,  // through another Quenvix.exe, handed the classic command line
    NoQuenvix,     // through Quenvix, which is nowhere it is looked for
    NeedsUser,     // the user name is empty: nothing starts
};

// The dialog's choice: the option and the user and domain boxes, trimmed.
struct LaunchChoice {
    bool asEnteredUser = true;
    std::u16string_view user;
    std::u16string_view domain;
};

struct LaunchPlan {
    LaunchRoute route = LaunchRoute::Direct;
    HandedOnProgram handedOn;
    DirectStartProgram file;  // the program's file as the route's search finds it
    QuenvixFile quenvix;      // for OwnQuenvix and OtherQuenvix
    std::u16string account;   // the user the program runs as, for the Quenvix routes
};

// The decision, with what it looks up on disk kept for the dialog's life: the program's
// file for each search and the Quenvix.exe found (with its version record) are looked for
// once, when first needed, so that the file started is the file shown and checked.
class LaunchDecider {
public:
    LaunchDecider(const LaunchRequest& request, const SearchFileSystem& files, ProcessStarter& starter)
        : request_(request), files_(files), starter_(starter) {}

    // The account is asked afresh, and only when the entered user is chosen with a name.
    LaunchPlan Decide(const LaunchChoice& choice, AccountQueries& account);

private:
    LaunchRoute Route(const LaunchChoice& choice, AccountQueries& account);
    const HandedOnProgram& HandedOn();
    const DirectStartProgram& FileFor(ProgramSearch search);
    const std::optional<QuenvixFile>& Quenvix();

    const LaunchRequest& request_;
    const SearchFileSystem& files_;
    ProcessStarter& starter_;
    std::optional<HandedOnProgram> handedOn_;
    std::optional<DirectStartProgram> currentAccountFile_;
    std::optional<DirectStartProgram> otherAccountFile_;
    std::optional<std::optional<QuenvixFile>> quenvix_;
};

}  // namespace quenvix
