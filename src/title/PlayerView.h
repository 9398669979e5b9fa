#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

// A figure put together from head, body and leg templates set in the scene, playing an idle, a
// walk and a run motion on the animators of its body and legs. Nothing drives it: it assembles
// and plays what its indexes and motion say, once a frame.
class PlayerView : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerView)
public:
    enum class Motion : int { Idle = 0, Walk = 1, Run = 2 };

    // A body with the one-piece node covers the legs; heads hang on the head node.
    static constexpr const char* OnePieceUniqueNodeName = "Reference/koshi/momo_L";
    static constexpr const char* HeadParentNodeName = "Reference/koshi/mune/atama";

    PlayerView() = default;
    PlayerView(const PlayerView& other)
        : Behaviour(other),
          headList(other.headList),
          bodyList(other.bodyList),
          legList(other.legList),
          motionController(other.motionController),
          idleClip(other.idleClip),
          walkClip(other.walkClip),
          runClip(other.runClip),
          nextHead(other.nextHead),
          nextBody(other.nextBody),
          nextLeg(other.nextLeg),
          nextMotion(other.nextMotion) {}

    std::vector<std::string> headList, bodyList, legList;
    // The motions are states of this controller, named by the three clips.
    std::shared_ptr<engine::AnimatorController> motionController;
    std::string idleClip = "Idle";
    std::string walkClip = "Walk";
    std::string runClip = "Run";
    int nextHead = -1, nextBody = -1, nextLeg = -1;
    Motion nextMotion = Motion::Idle;
    FIELDS(headList, bodyList, legList, motionController, idleClip, walkClip, runClip, nextHead, nextBody,
           nextLeg, nextMotion)

    // Each index is taken only inside its list.
    void SetHead(int index);
    void SetBody(int index);
    void SetLeg(int index);
    void SetMotion(Motion motion) { nextMotion = motion; }
    void InitModel();
    void InitMotion() { ResetMotion(); }
    void ResetMotion();
    void UpdateModel();
    void UpdateMotion();
    // Gives the animator the three motions, then plays the wanted one again.
    void SetBodyAnimation(engine::Animator* animation);

    engine::GameObject* HeadNode() const { return headNode.Get(); }
    engine::GameObject* BodyNode() const { return bodyNode.Get(); }
    engine::GameObject* LegNode() const { return legNode.Get(); }
    int CurrentHead() const { return currentHead; }
    int CurrentBody() const { return currentBody; }
    int CurrentLeg() const { return currentLeg; }
    Motion CurrentMotion() const { return currentMotion; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* Instantiate(const std::vector<std::string>& list, int index,
                                    engine::Transform* parent);
    const std::string& Clip(Motion motion) const;

    int currentHead = -1, currentBody = -1, currentLeg = -1;
    Motion currentMotion = Motion::Walk;
    engine::Ref<engine::GameObject> headNode, bodyNode, legNode;
};
