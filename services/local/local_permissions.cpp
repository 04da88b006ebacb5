/*
 * Answers permission requests from a scenario setting and keeps grants in the store, with the
 * permission's own name as the key. A refusal is not kept, so the next Request reads the setting
 * afresh.
 */
#include "services/local/local_permissions.h"

namespace brightmere::services {

bool LocalPermissions::IsGranted(const std::string& permission) const {
    return Store().Kept(permission) == Value(true);
}

void LocalPermissions::Request(const std::string& permission, std::function<void(Reply)> onReply) {
    const std::string answer = ChoiceSetting("answer", {"grant", "deny", "never"});
    Record("Request", {{"permission", permission}, {"answer", answer}});
    Answer([this, permission, answer, onReply = std::move(onReply)](bool succeeded) {
        if (succeeded && answer == "grant") {
            // Kept before the reply, so that IsGranted is already true inside onReply.
            Store().Keep(permission, true);
            onReply(Reply::Granted);
        } else {
            // A "grant" that was journaled still ends as Denied when the answer fails.
            onReply(answer == "never" ? Reply::DeniedAndDontAskAgain : Reply::Denied);
        }
    });
}

}  // namespace brightmere::services
