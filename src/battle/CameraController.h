#pragma once
// The battle camera, one for the whole game. At the start of the game it fits the orthographic
// view so that the configured map width fills the screen (on screens wider than the reference
// ratio, a fixed height instead), works out how many pixels make one world unit and leaves room
// for the top bar and the notch; the battle screen then sizes its board to the space under the
// map. In battle it stands at a focus point or rides on the vehicle through its AnchorUnit,
// zooms by a percentage of the fitted size, and shakes on heavy hits. The view itself (the camera
// object under the controller) may stand a share of its width ahead of the controller, so that the
// vehicle drives on the left and the road ahead, where the crowd comes from, fills the screen.
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
class AnchorUnit;

class CameraController : public MonoSingleton<CameraController> {
public:
    static void Describe(engine::Fields<CameraController>& f);

    void Init();
    // The interface canvas's scale: min(H / Ry, W / Rx) for its reference resolution (Rx, Ry).
    float GetScaleFactor() const;
    void SetFocusPos(engine::Vec2 pos);
    void PinToObject(engine::SceneObject* vehicleTran);
    void ReleasePinFromVehicle();
    void SetZoomPer(float percent, bool isSmooth);
    void SetCamsize(float size);
    void CameraShake(bool isWithHaptic);

    engine::Camera* MainCamera() const;
    // The world x of the view's middle at rest (shakes left out): where the far layers line up.
    float ViewCentreX() const;
    AnchorUnit* Anchor() const;

    engine::Ref<engine::Camera> mainCamera;
    float mapViewRatio = 1;
    float pixelPerUnit = 100;
    float uiScaleFactor = 1;
    float cameraOffsetY = 0;
    float mapBotFromTop = 0;
    float originSize = 0;
    float originOffsetY = 0;
    float z = 0;
    engine::Vec2 focusPos{};
    float topHudSize = 148;
    // How far ahead of the controller the view's middle stands, as a share of the visible width.
    float viewAhead = 0;

protected:
    void OnSingletonCreate() override;

private:
    // The view's resting place under the controller for the current size; shakes end there.
    engine::Vec3 ViewRest() const;
    void PlaceView();

    engine::RoutineHandle zoomTask_;
    float aspect_ = 1080.f / 1920.f;  // screen width over height, from the fitting
};

void RegisterCameraComponents();
