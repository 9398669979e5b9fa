/*
 * Builds the figure's parts and plays its motion by comparing wanted values with current ones. The
 * setters only record what is wanted; Update then replaces the parts that differ and starts the
 * clip. The parts come first because making a body or leg resets the motion, so UpdateMotion plays
 * on the new animators in the same frame.
 */
#include "title/PlayerView.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"

namespace {

bool InList(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Adds an animator to a part that came without one, so null comes back only for a null part.
engine::Animator* AnimatorOf(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* animator = go->GetComponent<engine::Animator>();
    return animator ? animator : go->AddComponent<engine::Animator>();
}

}  // namespace

void PlayerView::SetHead(int index) {
    if (InList(headList, index)) nextHead = index;
}
void PlayerView::SetBody(int index) {
    if (InList(bodyList, index)) nextBody = index;
}
void PlayerView::SetLeg(int index) {
    if (InList(legList, index)) nextLeg = index;
}

void PlayerView::InitModel() {
    // With -1 as current, a wanted index of -1 counts as already met and builds nothing. The nodes
    // are only forgotten here, not destroyed.
    currentHead = currentBody = currentLeg = -1;
    headNode = bodyNode = legNode = nullptr;
}

// The next UpdateMotion plays nextMotion, whatever played before.
void PlayerView::ResetMotion() {
    // Whichever motion differs from the wanted one will do: Run gives Idle, Idle gives Walk.
    currentMotion = nextMotion == Motion::Idle ? Motion::Walk : Motion::Idle;
}

void PlayerView::Start() {
    InitModel();
    ResetMotion();
}

void PlayerView::Update() {
    UpdateModel();
    UpdateMotion();
}

engine::GameObject* PlayerView::Instantiate(const std::vector<std::string>& list, int index,
                                            engine::Transform* parent) {
    if (!InList(list, index) || !parent) return nullptr;
    return engine::Template::Instantiate(list[static_cast<size_t>(index)], parent, false);
}

void PlayerView::UpdateModel() {
    if (nextBody != currentBody) {
        // The head hangs on the body and goes with it; the legs are made again for the new body.
        if (engine::GameObject* body = bodyNode.Get()) engine::Object::Destroy(body);
        bodyNode = headNode = nullptr;
        // The -1 makes the checks below rebuild head and legs even when their wanted indexes have
        // not changed.
        currentHead = -1;
        if (engine::GameObject* leg = legNode.Get()) engine::Object::Destroy(leg);
        legNode = nullptr;
        currentLeg = -1;
        bodyNode = Instantiate(bodyList, nextBody, transform());
        if (engine::GameObject* body = bodyNode.Get()) SetBodyAnimation(AnimatorOf(body));
        currentBody = nextBody;
    }
    engine::GameObject* body = bodyNode.Get();
    if (nextHead != currentHead) {
        if (engine::GameObject* head = headNode.Get()) engine::Object::Destroy(head);
        engine::Transform* parent = body ? body->transform()->Find(HeadParentNodeName) : nullptr;
        headNode = Instantiate(headList, nextHead, parent);
        // Recorded even when no head could be made, so a failed attempt is not repeated every
        // frame. The next try comes with another index or a new body.
        currentHead = nextHead;
    }
    if (nextLeg != currentLeg) {
        if (engine::GameObject* leg = legNode.Get()) engine::Object::Destroy(leg);
        legNode = nullptr;
        // A one-piece body leaves legNode null, yet the index still counts as done.
        if (!body || !body->transform()->Find(OnePieceUniqueNodeName)) {
            legNode = Instantiate(legList, nextLeg, transform());
            if (engine::GameObject* leg = legNode.Get()) SetBodyAnimation(AnimatorOf(leg));
        }
        currentLeg = nextLeg;
    }
}

void PlayerView::SetBodyAnimation(engine::Animator* animation) {
    if (animation && motionController) animation->SetController(motionController);
    ResetMotion();
}

const std::string& PlayerView::Clip(Motion motion) const {
    if (motion == Motion::Walk) return walkClip;
    if (motion == Motion::Run) return runClip;
    return idleClip;
}

void PlayerView::UpdateMotion() {
    if (nextMotion == currentMotion) return;
    const std::string& clip = Clip(nextMotion);
    // Body and legs get the same call in the same frame, which keeps them in step.
    for (engine::GameObject* part : {bodyNode.Get(), legNode.Get()})
        if (engine::Animator* animator = part ? part->GetComponent<engine::Animator>() : nullptr)
            animator->Play(clip, -1, 0.0f);
    currentMotion = nextMotion;
}
