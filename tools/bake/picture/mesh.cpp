/*
 * Cuts an area into triangles with the GLU tessellator and packs the resulting mesh into bytes.
 * Triangulate feeds in the rings corner by corner, and the callbacks gather vertices, indices and
 * any failure in one Tessellation, whose address GLU hands back to them. Handles are numbers
 * rather than pointers into the vertex list, so they stay good when the list grows.
 */
#include "bake/picture/mesh.h"

#include <GL/glu.h>

#include <memory>

#include "bake/bytes.h"
#include "bake/error.h"

namespace bake {
namespace {

/// What the tessellator's callbacks fill in.
struct Tessellation {
  Mesh mesh;
  GLenum failure = GL_NO_ERROR;

  /// Returns the vertex's handle: its index plus one, since the tessellator takes null for none.
  void* AddVertex(const GLdouble* position) {
    mesh.vertices.emplace_back(position[0], position[1]);
    return reinterpret_cast<void*>(mesh.vertices.size());
  }
};

void OnVertex(void* handle, Tessellation* result) {
  result->mesh.indices.push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle) - 1));
}

// GLU asks for a new vertex where edges cross or corners coincide. The neighbours and weights it
// offers go unused, since a vertex is only a position.
void OnCrossing(GLdouble* position, void**, GLfloat*, void** handle, Tessellation* result) {
  *handle = result->AddVertex(position);
}

// Kept for Triangulate to throw once GLU has returned, so that no exception passes through the
// library.
void OnFailure(GLenum failure, Tessellation* result) { result->failure = failure; }

void OnEdgeFlag(GLboolean) {}

// The cast drops the signature, so the function must have the one GLU uses for that event.
template <typename Function>
void SetCallback(GLUtesselator* tessellator, GLenum event, Function* function) {
  gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(function));
}

}  // namespace

Mesh Triangulate(const Area& area) {
  const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
  GLUtesselator* tessellator = owner.get();
  SetCallback(tessellator, GLU_TESS_VERTEX_DATA, OnVertex);
  SetCallback(tessellator, GLU_TESS_COMBINE_DATA, OnCrossing);
  SetCallback(tessellator, GLU_TESS_ERROR_DATA, OnFailure);
  // Asking for edge flags makes it give plain triangles in place of fans and strips.
  SetCallback(tessellator, GLU_TESS_EDGE_FLAG, OnEdgeFlag);
  // Under this rule a hole stays open only if its ring runs against the one around it.
  gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  // Fixes which side is the front, which makes the triangles anticlockwise with y up.
  gluTessNormal(tessellator, 0, 0, 1);

  const Point pivot = area.bounds().centre();
  Tessellation result{{pivot}};
  gluTessBeginPolygon(tessellator, &result);
  for (const Line& ring : area.Rings()) {
    gluTessBeginContour(tessellator);
    for (const Point corner : ring.points) {
      // The sheet's y points down and the mesh's up: with the pivot at 500,600 the corner 520,580
      // becomes 20,20. Mesh::OnSheet undoes this.
      GLdouble position[] = {corner.x - pivot.x, pivot.y - corner.y, 0};
      gluTessVertex(tessellator, position, result.AddVertex(position));
    }
    gluTessEndContour(tessellator);
  }
  gluTessEndPolygon(tessellator);

  if (result.failure != GL_NO_ERROR) {
    throw Error("the shape around {:.0f},{:.0f} cannot be cut into triangles", pivot.x, pivot.y);
  }
  return std::move(result.mesh);
}

std::string Encode(const Mesh& mesh) {
  std::string bytes = "TMSH";
  Append(bytes, static_cast<uint32_t>(mesh.vertices.size()));
  Append(bytes, static_cast<uint32_t>(mesh.indices.size()));
  for (const glm::vec2 vertex : mesh.vertices) {
    Append(bytes, vertex.x);
    Append(bytes, vertex.y);
  }
  for (const uint32_t index : mesh.indices) Append(bytes, index);
  return bytes;
}

}  // namespace bake
