/*
 * Fits the battle view to the screen and then keeps size, offset and position in step. Init
 * derives originSize, pixelPerUnit and originOffsetY from the config and the screen, and later
 * zooms scale from these, so it must run before them. Size changes go through SetCamsize, which
 * re-places the view and then the controller, either through its anchor or at focusPos. The
 * controller carries the position while the camera object beneath it carries the look-ahead and
 * the shake, so the two don't overwrite each other.
 */
#include "battle/CameraController.h"

#include <algorithm>

#include "battle/AnchorUnit.h"
#include "battle/ParallaxLayer.h"
#include "data/ConfigHelper.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "foundation/CoroutineUtil.h"
#include "foundation/Haptic.h"
#include "foundation/UIManager.h"
#include "screens/GamePlayScreen.h"

using engine::Vec2;
using engine::Vec3;

namespace {
engine::Rect ScreenPixels() {
    if (auto* ui = engine::Engine::Current().FindService<engine::UiSystem>()) return ui->CurrentViewport();
    return {0, 0, 1080, 1920};
}

// The safe area with y measured up from the screen's bottom edge, as the fitting reads it.
engine::Rect SafeAreaFromBottom(const engine::Rect& screen) {
    auto* ui = engine::Engine::Current().FindService<engine::UiSystem>();
    const engine::Rect down = ui ? ui->SafeArea() : screen;
    // On a 1920-high screen, a safe area starting 80 from the top and 1800 high gives y = 1920 -
    // 80 - 1800 = 40 from the bottom.
    return {down.x - screen.x, screen.h - (down.y - screen.y) - down.h, down.w, down.h};
}
}  // namespace

void CameraController::Describe(engine::Fields<CameraController>& f) {
    f.Add("mainCamera", &CameraController::mainCamera);
    f.Add("topHudSize", &CameraController::topHudSize);
    f.Add("viewAhead", &CameraController::viewAhead);
}

void CameraController::OnSingletonCreate() {
    if (!mainCamera) mainCamera = Owner().GetComponentInChildren<engine::Camera>(true);
}

engine::Camera* CameraController::MainCamera() const { return mainCamera.Get(); }

AnchorUnit* CameraController::Anchor() const { return GetComponent<AnchorUnit>(); }

float CameraController::GetScaleFactor() const {
    if (auto manager = UIManager::Instance()) return manager->GetScaleFactor();
    const engine::Rect screen = ScreenPixels();
    return std::min(screen.h / 1920.f, screen.w / 1080.f);
}

void CameraController::Init() {
    engine::Camera* camera = mainCamera.Get();
    if (camera) camera->SetEnabled(true);
    z = Owner().Position().z;

    const Others& others = ConfigHelper::Config().gamePlayCfg.others;
    const engine::Rect screen = ScreenPixels();
    const float w = screen.w > 0 ? screen.w : 1080;
    const float h = screen.h > 0 ? screen.h : 1920;
    const float ratio = h / w;
    aspect_ = w / h;
    // Stays 1 on screens at least as tall in proportion as the reference. On wider ones it cancels
    // the screen's own ratio in originSize: with a reference of 2 and a ratio of 1.5 it is 1.333,
    // and 1.333 * 1.5 is 2 again, so the visible height stops shrinking.
    mapViewRatio = others.screenRefRatio > ratio ? others.screenRefRatio / ratio : 1;
    uiScaleFactor = GetScaleFactor();
    // An orthographic size is half the visible height, hence the 0.5: a map width of 10 on a
    // screen of ratio 2 shows 20 units of height and gives 10. Only the value is worked out here;
    // SetCamsize is what writes it to the camera.
    originSize = others.mapWidth * mapViewRatio * h / w * 0.5f;
    pixelPerUnit = originSize > 0 ? h / (2 * originSize) : 100;

    const engine::Rect safe = SafeAreaFromBottom(screen);
    const float notch = h - (safe.y + safe.h);
    // From pixels to world units: a bar of 148 at scale 1 with a notch of 80, at 100 pixels per
    // unit, takes 2.28 units.
    const float topBar = (topHudSize * uiScaleFactor + notch) / pixelPerUnit;
    // With the focus on the map's middle, this puts the lower edge of the top bar topHubOffset of
    // the map's height below the map's top edge. Subtracting originSize goes from the view's top
    // edge to its centre, which is what the controller's position sets.
    originOffsetY = topBar - others.topHubOffset * others.mapHeight + others.mapHeight * 0.5f - originSize;
    // Measured in world units down from the view's top edge: with a bar of 2, a map height of 20
    // and both offsets at 0.1, it is 2 + 20 * 0.8 = 18.
    mapBotFromTop = topBar + others.mapHeight * (1 - others.topHubOffset - others.bottomHubOffset);

    engine::Log::Info("CameraController Screen.width: {}, Screen.height: {}, Screen.safeArea: ({}, {}, {}, {})", w, h,
                      safe.x, safe.y, safe.w, safe.h);
    engine::Log::Info(
        "CameraController uiScaleFactor: {}, originSize: {} NotchHeight: {}, PixelPerUnit: {}, OriginOffsetY: {}, "
        "topBarSizeInUnit: {}",
        uiScaleFactor, originSize, notch, pixelPerUnit, originOffsetY, topBar);

    PlaceView();
    // Comes last because the screen's layout depends on the values fitted above.
    if (auto screenView = GamePlayScreen::Instance()) screenView->AdjustSizeFollowMap();
}

engine::Vec3 CameraController::ViewRest() const {
    const engine::Camera* camera = mainCamera.Get();
    const float size = camera ? camera->size : originSize;
    // 2 * size * aspect_ is the visible width. With size 10, an aspect of 0.5625 and viewAhead
    // 0.25, the view stands 2.8125 units ahead.
    return Vec3{viewAhead * 2 * size * aspect_, 0, 0};
}

float CameraController::ViewCentreX() const { return Owner().Position().x + ViewRest().x; }

void CameraController::PlaceView() {
    if (engine::Camera* camera = mainCamera.Get()) camera->Owner().SetLocalPosition(ViewRest());
}

void CameraController::SetFocusPos(Vec2 pos) {
    // Kept without the offset, so that SetCamsize can place the controller again when a zoom
    // changes cameraOffsetY.
    focusPos = pos;
    Owner().SetPosition(Vec3{pos.x, pos.y + cameraOffsetY, z});
}

void CameraController::PinToObject(engine::SceneObject* vehicleTran) {
    if (AnchorUnit* anchor = Anchor()) {
        anchor->SetAnchorUnit(vehicleTran, Vec2{0, cameraOffsetY});
        anchor->Follow();
    }
}

void CameraController::ReleasePinFromVehicle() {
    if (AnchorUnit* anchor = Anchor()) anchor->ReleaseAnchor();
}

void CameraController::SetZoomPer(float percent, bool isSmooth) {
    // percent is a factor and must not be zero: 1 is the fitted size, 2 halves the visible height
    // and so zooms in.
    const float target = originSize / percent;
    // A zoom still running would go on writing its own sizes over the new one, even over an
    // immediate change.
    CoroutineUtil::StopRunningCoroutine(zoomTask_);
    zoomTask_ = {};
    engine::Camera* camera = mainCamera.Get();
    auto runner = CoroutineUtil::Instance();
    if (!isSmooth || !camera || !runner) {
        SetCamsize(target);
        return;
    }
    // The callbacks outlive this call, so they hold a Ref and do nothing once the controller is
    // gone.
    const engine::Ref<CameraController> self(this);
    zoomTask_ = runner->ExcuteSmoothChange(
        [self](float size) {
            if (CameraController* c = self.Get()) c->SetCamsize(size);
        },
        camera->size, target, 0.25f,
        [self, target] {
            if (CameraController* c = self.Get()) c->SetCamsize(target);
        });
}

void CameraController::SetCamsize(float size) {
    if (engine::Camera* camera = mainCamera.Get()) camera->size = size;
    // ViewRest reads the camera's size, so this has to follow the assignment above.
    PlaceView();
    // The offset scales with the zoom to keep the same share of the screen: -2 at size 10 becomes
    // -1 at size 5.
    cameraOffsetY = originSize > 0 ? originOffsetY * size / originSize : 0;
    AnchorUnit* anchor = Anchor();
    if (anchor && anchor->IsFollowing()) {
        anchor->UpdateAnchor(Vec2{0, cameraOffsetY});
        anchor->Follow();
    } else {
        SetFocusPos(focusPos);
    }
}

void CameraController::CameraShake(bool isWithHaptic) {
    if (engine::Camera* camera = mainCamera.Get()) {
        engine::SceneObject& view = camera->Owner();
        const engine::Ref<engine::SceneObject> viewRef(&view);
        const engine::Ref<CameraController> self(this);
        // The rest position is asked for again when the shake ends, since a zoom may have changed
        // it meanwhile.
        engine::Tweens::ShakePosition(view, Vec2{0.4f, 0.4f}, 0.3f, 40, 50).OnComplete([viewRef, self] {
            engine::SceneObject* v = viewRef.Get();
            if (!v) return;
            const CameraController* c = self.Get();
            v->SetLocalPosition(c ? c->ViewRest() : Vec3{});
        });
    }
    if (isWithHaptic) Haptic::PlayHaptic(HapticTypes::Failure);
}

void RegisterCameraComponents() {
    engine::ComponentTypes::Register<CameraController>("CameraController");
    engine::ComponentTypes::Register<AnchorUnit>("AnchorUnit");
    engine::ComponentTypes::Register<ParallaxLayer>("ParallaxLayer");
}
