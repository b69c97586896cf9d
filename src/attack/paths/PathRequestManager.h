#pragma once

#include <deque>

#include "core/base/Runtime.h"

namespace zephrun {

class ANode;

/// Serves requests for paths one at a time, in the order in which they were made.
class PathRequestManager : public Component {
public:
    using Path = std::vector<ANode*>;
    /// A point off the grid has no cell; a failed search has an empty path.
    using Callback = std::function<void(ANode* start, ANode* target, const Path& path, bool success)>;

    enum class REQUEST_TYPE { TARGET, TAREGETS };

    struct PathRequest {
        Vec2 pathStart{0}, pathEnd{0};
        Callback callback;
        /// The requester's label.
        std::string name;
        REQUEST_TYPE type = REQUEST_TYPE::TARGET;
    };

    static PathRequestManager& Instance() { return *instance; }
    static void RequestPath(std::string name, Vec2 start, Vec2 end, Callback callback);
    static void RequestPath(Vec2 start, Vec2 end, Callback callback) {
        RequestPath("", start, end, std::move(callback));
    }

    void FinishedProcessingPath(ANode* start, ANode* target, const Path& path, bool success);

protected:
    void onCreate() override { instance = this; }
    void onEnable() override { tryProcessNext(); }
    // Hiding the object ends the search; its request stays first in the queue.
    void onDisable() override { isProcessingPath = false; }

private:
    void tryProcessNext();

    static inline Ref<PathRequestManager> instance;
    /// The first is the one being searched.
    std::deque<PathRequest> pathRequestQueue;
    bool isProcessingPath = false;
};

}  // namespace zephrun
