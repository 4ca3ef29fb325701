/*
 * Draws a model group by group: blending, culling, texture and material are set first, then the
 * triangles go out through client arrays, glBegin/glEnd or buffer objects. The buffers are built
 * during the first draw in buffer mode and reused by later ones. Each drawn group puts the blend
 * function and culling back, because the next group relies on them.
 */
#include "engine/Model.h"

#include "engine/Texture.h"

namespace {

constexpr GLenum clientArrays[] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY};
constexpr int immediateMode = 1;
constexpr int bufferMode = 2;

void setClientArrays(bool enabled) {
    for (GLenum array : clientArrays) {
        if (enabled) {
            glEnableClientState(array);
        } else {
            glDisableClientState(array);
        }
    }
}

// One static buffer holding `floats` floats of `data`; left bound.
GLuint uploadBuffer(const std::vector<float>& data, int floats) {
    GLuint id = 0;
    glGenBuffersARB(1, &id);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, id);
    // The GL copies the data here, so the vector may change afterwards; it must hold at least
    // `floats` values.
    glBufferDataARB(GL_ARRAY_BUFFER_ARB, static_cast<GLsizeiptrARB>(sizeof(float) * floats),
                    data.data(), GL_STATIC_DRAW_ARB);
    return id;
}

}  // namespace

void Model::draw(const RenderSettings* s) {
    // A model that was never allocated has null group arrays, so it must leave before one is
    // indexed.
    if (groupCount < 1)
        return;
    // Buffer mode needs the client arrays enabled too; only the source of their data differs.
    const bool usesArrays = s->renderMode != immediateMode;
    if (usesArrays)
        setClientArrays(true);
    glPolygonMode(GL_FRONT_AND_BACK, s->wireframe == 1 ? GL_LINE : GL_FILL);

    for (int i = 0; i < groupCount; ++i) {
        if (vertexCounts[i] < 1)
            continue;
        // A NaN alpha counts as translucent.
        const bool translucent = s->blending == 1 && blendAllowed && !(diffuse[i][3] == 1.0f);
        if (translucent) {
            glBlendFunc(GL_SRC_ALPHA, GL_DST_ALPHA);
            // Without culling, the back faces of a translucent group can be seen through its
            // front.
            glDisable(GL_CULL_FACE);
        } else {
            glCullFace(GL_BACK);
        }
        // The bind, enable and disable calls below act on unit 1, which stays active after the
        // draw.
        glActiveTexture(GL_TEXTURE1);
        if (hasTexture[i]) {
            groupTextures[i]->bind();
        } else {
            // A textured group before this one leaves texturing enabled, and its image would show
            // here.
            glDisable(GL_TEXTURE_2D);
        }
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission[i].data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse[i].data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient[i].data());
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular[i].data());
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess[i]);
        switch (s->renderMode) {
            case 0:
                drawArrays(i);
                break;
            case immediateMode:
                drawImmediate(i);
                break;
            default:
                drawVbo(i);
                break;
        }
        // The opaque branch sets neither the blend function nor the culling switch, so both must
        // be restored here.
        glBlendFunc(GL_ONE, GL_ZERO);
        glEnable(GL_CULL_FACE);
    }

    glDisable(GL_TEXTURE_2D);
    if (usesArrays)
        setClientArrays(false);
    // Set only after the loop: drawVbo() tests the flag for each group, and an earlier change
    // would leave later groups without buffers.
    if (s->renderMode == bufferMode)
        buffersBuilt = true;
}

void Model::drawArrays(int i) {
    glVertexPointer(3, GL_FLOAT, 0, positions[i].data());
    glNormalPointer(GL_FLOAT, 0, normals[i].data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords[i].data());
    glDrawArrays(GL_TRIANGLES, 0, vertexCounts[i]);
}

void Model::drawImmediate(int i) {
    const float* position = positions[i].data();
    const float* normal = normals[i].data();
    const float* texCoord = texCoords[i].data();
    glBegin(GL_TRIANGLES);
    for (int k = 0; k < vertexCounts[i]; ++k, position += 3, normal += 3, texCoord += 2) {
        // glVertex3f emits the vertex with the normal and texture coordinate current at that
        // moment, so both come first.
        glNormal3f(normal[0], normal[1], normal[2]);
        glMultiTexCoord2f(GL_TEXTURE1, texCoord[0], texCoord[1]);
        glVertex3f(position[0], position[1], position[2]);
    }
    glEnd();
}

void Model::drawVbo(int i) {
    // Two triangles give a count of 6, hence 18 position floats, 18 normal floats and 12 texture
    // coordinate floats.
    const int count = vertexCounts[i];
    if (!buffersBuilt) {
        // Uploaded in this order (a braced list runs left to right); the slot lets go of
        // buffers an earlier copy built.
        bufferIds[i] = GroupBuffers({uploadBuffer(positions[i], 3 * count),
                                     uploadBuffer(normals[i], 3 * count),
                                     uploadBuffer(texCoords[i], 2 * count)});
    }
    const GroupBuffers& ids = bufferIds[i];
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, ids[0]);
    // With a buffer bound, the null pointer means offset 0 in it; each pointer call records the
    // buffer bound just before, so the pairs must stay together.
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, ids[1]);
    glNormalPointer(GL_FLOAT, 0, nullptr);
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, ids[2]);
    glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, count);
    // With a buffer still bound, drawArrays() would have its memory addresses taken as buffer
    // offsets.
    glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
}
