/*
 * A request stays at the front of the queue while its search runs and leaves it when the result
 * arrives, which starts the next one.
 */
#include "attack/paths/PathRequestManager.h"

#include "attack/paths/PathFinding.h"

namespace zephrun {

void PathRequestManager::RequestPath(std::string name, Vec2 start, Vec2 end, Callback callback) {
    Instance().pathRequestQueue.push_back({start, end, std::move(callback), std::move(name)});
    Instance().tryProcessNext();
}

void PathRequestManager::tryProcessNext() {
    if (isProcessingPath || pathRequestQueue.empty() || !object().active()) return;
    isProcessingPath = true;
    PathFinding& pathfinding = *object().get<PathFinding>();
    const PathRequest& request = pathRequestQueue.front();
    pathfinding.startRoutine(pathfinding.FindingPathIso(request.pathStart, request.pathEnd));
}

void PathRequestManager::FinishedProcessingPath(ANode* start, ANode* target, const Path& path, bool success) {
    // The callback is moved out before the pop destroys its request, and the flag is cleared first
    // so that the callback may request another path.
    const Callback callback = std::move(pathRequestQueue.front().callback);
    pathRequestQueue.pop_front();
    isProcessingPath = false;
    callback(start, target, path, success);
    tryProcessNext();
}

}  // namespace zephrun
