#pragma once

#include <string>

#include "data/MonsterEnums.h"
#include "engine/data/Fields.h"
#include "engine/math/Vector3.h"

// Placement of a monster model and of the camera on the model stage of the monster screens. The
// description view and the evolution view are two lists of this record. Rotations are Euler
// angles in degrees, the field of view in degrees.
struct MonsterDescriptionViewMasterInfo {
    int monsterDescriptionViewID = 0;
    eMonsterModelCategory monsterModelCategory = eMonsterModelCategory::Wolf;
    eMonsterModelGeneration monsterGeneration = eMonsterModelGeneration::Adult;
    float monsterPositionX = 0.0f;
    float monsterPositionY = 0.0f;
    float monsterPositionZ = 0.0f;
    float monsterRotationX = 0.0f;
    float monsterRotationY = 0.0f;
    float monsterRotationZ = 0.0f;
    float monsterScaleX = 0.0f;
    float monsterScaleY = 0.0f;
    float monsterScaleZ = 0.0f;
    float cameraPositionX = 0.0f;
    float cameraPositionY = 0.0f;
    float cameraPositionZ = 0.0f;
    float cameraRotationX = 0.0f;
    float cameraRotationY = 0.0f;
    float cameraRotationZ = 0.0f;
    float nearClipPlane = 0.0f;
    float farClipPlane = 0.0f;
    float fieldOfView = 0.0f;

    engine::Vector3 GetMonsterPosition() const {
        return {monsterPositionX, monsterPositionY, monsterPositionZ};
    }
    engine::Vector3 GetMonsterRotation() const {
        return {monsterRotationX, monsterRotationY, monsterRotationZ};
    }
    engine::Vector3 GetMonsterScale() const { return {monsterScaleX, monsterScaleY, monsterScaleZ}; }
    engine::Vector3 GetCameraPosition() const { return {cameraPositionX, cameraPositionY, cameraPositionZ}; }
    engine::Vector3 GetCameraRotation() const { return {cameraRotationX, cameraRotationY, cameraRotationZ}; }

    FIELDS(monsterDescriptionViewID, monsterModelCategory, monsterGeneration, monsterPositionX,
           monsterPositionY, monsterPositionZ, monsterRotationX, monsterRotationY, monsterRotationZ,
           monsterScaleX, monsterScaleY, monsterScaleZ, cameraPositionX, cameraPositionY, cameraPositionZ,
           cameraRotationX, cameraRotationY, cameraRotationZ, nearClipPlane, farClipPlane, fieldOfView)
};

// Dimensions and timing of a model kind in battle. Key: (monsterModelCategory, monsterGeneration).
struct MonsterModelMasterInfo {
    eMonsterModelCategory monsterModelCategory = eMonsterModelCategory::Wolf;
    eMonsterModelGeneration monsterGeneration = eMonsterModelGeneration::Adult;
    float width = 0.0f;
    float height = 0.0f;
    float hpGaugeHeight = 0.0f;
    float battleScale = 0.0f;
    // Animation frames.
    int commonAttackStartFrame = 0;
    int commonAttackEndFrame = 0;
    float shortAttackRange = 0.0f;
    int shortAttackHitFrame = 0;
    int longAttackHitFrame = 0;
    int breathStartFrame = 0;
    int breathEndFrame = 0;
    // The model node that breath effects start from.
    std::string breathNode;

    FIELDS(monsterModelCategory, monsterGeneration, width, height, hpGaugeHeight, battleScale,
           commonAttackStartFrame, commonAttackEndFrame, shortAttackRange, shortAttackHitFrame,
           longAttackHitFrame, breathStartFrame, breathEndFrame, breathNode)
};

// The voice played with a motion. Key: all five fields before soundID; the motion state and
// sub-state are the numeric values of the model's motion enumerations.
struct MonsterMotionSoundMasterInfo {
    eMonsterCategory monsterCategory = eMonsterCategory::Wolf;
    eMonsterModelCategory monsterModelCategory = eMonsterModelCategory::Wolf;
    eMonsterModelGeneration monsterGeneration = eMonsterModelGeneration::Adult;
    int monsterMotionState = 0;
    int monsterMotionSubState = 0;
    // The sound effect to play.
    int soundID = 0;

    FIELDS(monsterCategory, monsterModelCategory, monsterGeneration, monsterMotionState,
           monsterMotionSubState, soundID)
};
