#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::PopulateMesh(UiMesh& mesh)
{
    mesh.Clear();
    mesh.SetTexture(texture.get());
    // uvRect has its origin at the bottom left; texture rows run top down.
    const RectF window{uvRect.x, 1.0f - (uvRect.y + uvRect.height), uvRect.width, uvRect.height};
    mesh.AddQuad(rectTransform().rect(), window, color);
}

} // namespace Engine
