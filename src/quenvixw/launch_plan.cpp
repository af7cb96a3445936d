/*
 * Turns the dialog's choice into a plan: Decide picks the route, the route picks the folders
 * searched, and the private getters fill their caches on first use. The caches are not refreshed,
 * so the request must be complete before the first Decide.
 */
#include "quenvixw/launch_plan.h"

#include "quenvixw/launch_command.h"

namespace quenvix {

LaunchPlan LaunchDecider::Decide(const LaunchChoice& choice, AccountQueries& account) {
    LaunchPlan plan;
    plan.handedOn = HandedOn();
    plan.route = Route(choice, account);
    // NoQuenvix counts too, so its plan still names the account; NeedsUser falls to the current
    // account's search.
    const bool throughQuenvix = plan.route == LaunchRoute::OwnQuenvix || plan.route == LaunchRoute::OtherQuenvix ||
                                plan.route == LaunchRoute::NoQuenvix;
    // Quenvix looks for a bare name where another account's program cannot be planted.
    plan.file = FileFor(throughQuenvix ? ProgramSearch::OtherAccount : ProgramSearch::CurrentAccount);
    if (throughQuenvix) {
        if (const std::optional<QuenvixFile>& quenvix = Quenvix()) plan.quenvix = *quenvix;
        // User bob with domain CORP gives CORP\bob, without a domain just bob.
        plan.account = choice.domain.empty() ? std::u16string(choice.user)
                                             : std::u16string(choice.domain).append(u"\\").append(choice.user);
    }
    return plan;
}

LaunchRoute LaunchDecider::Route(const LaunchChoice& choice, AccountQueries& account) {
    if (!choice.asEnteredUser) return LaunchRoute::Direct;
    if (choice.user.empty()) return LaunchRoute::NeedsUser;
    // The account is asked afresh: nothing about it is kept from start-up.
    const std::u16string currentUser = account.CurrentUserName();
    const std::u16string defaultDomain = account.DefaultLogonDomain();
    // Tested before Quenvix(), so a direct start does not set off that search.
    if (IsDirectStart(choice.user, choice.domain, currentUser, defaultDomain)) return LaunchRoute::Direct;
    const std::optional<QuenvixFile>& quenvix = Quenvix();
    if (!quenvix) return LaunchRoute::NoQuenvix;
    return quenvix->ours ? LaunchRoute::OwnQuenvix : LaunchRoute::OtherQuenvix;
}

const HandedOnProgram& LaunchDecider::HandedOn() {
    if (!handedOn_) handedOn_ = ReadHandedOnProgram(request_.options, request_.program);
    return *handedOn_;
}

const DirectStartProgram& LaunchDecider::FileFor(ProgramSearch search) {
    // One cache per search, since the same name can lead to different files in the two folder
    // sets.
    std::optional<DirectStartProgram>& kept =
        search == ProgramSearch::CurrentAccount ? currentAccountFile_ : otherAccountFile_;
    if (!kept) kept = FindDirectStartProgram(files_, HandedOn().program, search);
    return *kept;
}

const std::optional<QuenvixFile>& LaunchDecider::Quenvix() {
    // The outer optional tells that the search was made, the inner what it found, so a miss is
    // kept as well.
    if (!quenvix_) quenvix_ = starter_.FindQuenvix();
    return *quenvix_;
}

}  // namespace quenvix
