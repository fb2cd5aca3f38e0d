/*
 * Dumps the scene hierarchy to a text file as indented lines under a "line N" header, walking
 * depth first from the roots. Open must succeed first; without a file, Write does nothing.
 */
#include "app/TraceWriter.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <cerrno>
#include <cstring>

namespace vr {

TraceWriter::~TraceWriter() {
    if (_file) std::fclose(_file);
}

bool TraceWriter::Open(const std::string& path, std::string& error) {
    _file = std::fopen(path.c_str(), "w");
    if (!_file) error = "cannot write the trace '" + path + "': " + std::strerror(errno);
    return _file != nullptr;
}

static void TraceObject(std::FILE* out, const eng::Transform& t) {
    const eng::GameObject& go = t.GetGameObject();
    // Returning here also drops the whole subtree, since the children are visited only further
    // down.
    if (!go.ActiveInHierarchy() || go.IsDestroying()) return;
    eng::Vec3 p = t.Position();
    eng::Vec3 s = t.LossyScale();
    std::fprintf(out, "  %s %.4f %.4f %.4f r%.3f s%.4f,%.4f\n", go.Path().c_str(), p.x, p.y, p.z,
                 t.Rotation(), s.x, s.y);
    for (const eng::Transform* child : t.Children())
        TraceObject(out, *child);
}

void TraceWriter::Write(eng::Engine& engine, int line) {
    if (!_file) return;
    std::fprintf(_file, "line %d\n", line);
    for (const eng::Transform* root : engine.GetScene().Roots())
        TraceObject(_file, *root);
    // Hands the finished block to the system, so it survives a crash of the process.
    std::fflush(_file);
}

} // namespace vr
