// Runtime permissions. The scenario gives the player's reply, and a grant is kept.
#pragma once

#include "services/local/local_service.h"
#include "services/notifications.h"

namespace brightmere::services {

class LocalPermissions final : public Permissions, LocalService {
public:
    explicit LocalPermissions(LocalContext& context) : LocalService(context, "permissions") {}

    bool IsGranted(const std::string& permission) const override;
    void Request(const std::string& permission, std::function<void(Reply)> onReply) override;

private:
    Installation<Permissions> installation_{*this};
};

}  // namespace brightmere::services
