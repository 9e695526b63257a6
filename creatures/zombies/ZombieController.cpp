/*
 * Runs a raider through three states. Start gathers the parts it needs, and SetHome grows it on
 * the walkable mesh and puts it in FindPlayer; being seen or coming close moves it to
 * PickResources, and a full backpack or nothing left to take moves it to ReturnHome, which ends in
 * Leave. The states share one countdown, nextUpdateDelay, which both later transitions set to zero
 * so the next state acts on its first update. Health events run beside the states: a hit drops one
 * thing, death drops the rest, stops the updates and hides the body.
 */
#include "creatures/zombies/ZombieController.h"

#include "creatures/KillReward.h"
#include "creatures/ai/AINavmeshMovementController.h"
#include "creatures/zombies/ZombieBecameVisualInvoker.h"
#include "economy/backpack/BackPackController.h"
#include "economy/drops/DropItemController.h"
#include "economy/drops/DropItemPickUpUnit.h"
#include "economy/factories/FactoryController.h"
#include "economy/farms/FarmController.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/CharacterController.h"
#include "platform/tween/Tweens.h"
#include "player/combat/HealthExtensions.h"
#include "player/combat/IUnitHealth.h"
#include "player/units/UserUnit.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/widgets/UnitHealthBar.h"

#include <limits>

BLOCKYARD_REGISTER(ZombieController);

using platform::NavMesh;
using platform::Vector3;

namespace {

constexpr int WALKABLE = 1;
constexpr float HOME_SAMPLE_NEAR = 15;
constexpr float HOME_SAMPLE_FAR = 50;
constexpr float TARGET_SAMPLE = 10;
constexpr float DESTINATION_SAMPLE = 5;
constexpr float PATH_END_SQR = 9;
constexpr float AT_HOME_SQR = 1;
constexpr float APPEAR_TIME = 0.3f;
constexpr float LEAVE_TIME = 0.5f;
constexpr float DROP_LOCK = 0.5f;

float SqrDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

void ZombieController::Start() {
    navMeshPath = platform::NavMeshPath{};
    characterController = GetComponent<platform::CharacterController>();
    movementController = GetComponent<AINavmeshMovementController>();
    dropItemController = InGameContext::Find<DropItemController>();
    hitFlash.Collect(gameObject());
    // Comes before the health subscriptions below, so filling the health up at the first spawn
    // doesn't count as a hit.
    SetHome();
    if (IUnitHealth* health = Health()) {
        if (GameUIController* ui = InGameContext::Find<GameUIController>()) healthBar = ui->SpawnHealthPanel(health);
        if (healthBar) healthBar->Show();
        healthChanged = health->OnChangeHealth().Subscribe([this](const HealthChangeEvent& e) { OnChangeHealth(e); });
        died = health->OnDie().Subscribe([this](const HealthChangeEvent& e) { OnDie(e); });
    }
}

void ZombieController::SetHome() {
    platform::Transform* self = transform();
    self->SetLocalScale(Vector3(0));
    platform::NavMeshHit hit;
    // The near search is tried first; if the wide one fails too, the zombie stays where it was
    // placed.
    if (NavMesh::SamplePosition(self->position(), hit, HOME_SAMPLE_NEAR, WALKABLE) ||
        NavMesh::SamplePosition(self->position(), hit, HOME_SAMPLE_FAR, WALKABLE))
        self->SetPosition(hit.position);
    platform::CharacterController* capsule = characterController.Get();
    if (capsule) {
        stepOffset = capsule->stepOffset;
        // The step offset is zero while the body grows from nothing, and the tween's end puts the
        // saved value back.
        capsule->stepOffset = 0;
    }
    gameObject()->SetActive(true);
    if (platform::Animator* animator = selfAnimator.Get()) animator->Play("Idle", 0, 0);
    if (IUnitHealth* health = Health()) HealthExtensions::SetHealth(health, health->MaxHealth(), nullptr);
    platform::Tweens::Kill(self);
    // The callback holds a Ref and a copy of the offset instead of this, as the capsule may be
    // gone when the tween ends.
    platform::Ref<platform::CharacterController> grown = capsule;
    const float offset = stepOffset;
    platform::Tweens::ScaleTo(self, 1, APPEAR_TIME).OnComplete([grown, offset] {
        if (platform::CharacterController* c = grown.Get()) {
            c->SetEnabled(true);
            c->stepOffset = offset;
        }
    });
    homePosition = self->position();
    currentState = ZombieStates::FindPlayer;
    UserUnit* player = InGameContext::Find<UserUnit>();
    playerTransform = player ? player->transform() : nullptr;
    if (ZombieBecameVisualInvoker* invoker = visualInvoker.Get()) invoker->Initialize(this);
    if (auto* pickUp = GetComponent<DropItemPickUpUnit>()) pickUp->AbleGetItems = true;
}

Vector3 ZombieController::PlayerPosition() const {
    platform::Transform* player = playerTransform.Get();
    // With no player the distance comes out as 0, so with the default limits the zombie goes
    // raiding at its first check.
    return player ? player->position() : transform()->position();
}

void ZombieController::Update() {
    IUnitHealth* health = Health();
    if (!health || !health->IsAlive()) return;
    if (platform::Animator* animator = selfAnimator.Get()) {
        const Vector3 velocity = characterController ? characterController->velocity() : Vector3(0);
        // The animator gets the squared speed: 3 units a second arrives as 9.
        animator->SetFloat("Speed", glm::dot(velocity, velocity));
    }
    switch (currentState) {
        case ZombieStates::FindPlayer:
            UpdateFindPlayer();
            break;
        case ZombieStates::PickResources:
            UpdatePickResources();
            break;
        case ZombieStates::ReturnHome:
            UpdateReturnHome();
            break;
    }
}

void ZombieController::UpdateFindPlayer() {
    nextUpdateDelay -= platform::Time::deltaTime();
    if (nextUpdateDelay >= 0) return;
    nextUpdateDelay = FIND_PLAYER_DELAY;
    if (movementController) movementController->SetDestinationPoint(PlayerPosition());
    const float d2 = SqrDistance(transform()->position(), PlayerPosition());
    if (isVisible) {
        if (d2 < maxDistanceToBecameVisibleOnVisible) {
            // Cleared so the wait starts once from here, not at every check.
            isVisible = false;
            StartRoutine(WaitAndFinishFindPlayer());
        }
    } else if (d2 < sqrDistanceToGetNotified) {
        FinishFindPlayerStep();
    }
}

void ZombieController::UpdatePickResources() {
    nextUpdateDelay -= platform::Time::deltaTime();
    if (nextUpdateDelay > 0) return;
    nextUpdateDelay = PICK_RESOURCES_DELAY;
    BackPackController* pack = backPack.Get();
    // The order matters: farms are looked at only when no factory has anything to take, and a full
    // backpack skips both searches.
    if (!pack || pack->IsFull() || (!FindBestFactory() && !FindBestFarm())) ReturnBackHome();
}

void ZombieController::UpdateReturnHome() {
    if (exitTime <= 0) return;
    nextUpdateDelay -= platform::Time::deltaTime();
    if (nextUpdateDelay >= 0) return;
    // Away from home the delay isn't renewed, so the destination is set again every frame; once
    // home, checks come about 0.3 s apart.
    if (movementController) movementController->SetDestinationPoint(NearestOnMesh(homePosition, DESTINATION_SAMPLE));
    if (SqrDistance(transform()->position(), homePosition) >= AT_HOME_SQR) return;
    // With timeToExit at 3 this takes about ten checks at home, roughly three seconds, before it
    // leaves; time spent away doesn't count.
    exitTime -= RETURN_HOME_DELAY;
    if (exitTime <= 0) Leave();
    nextUpdateDelay = RETURN_HOME_DELAY;
}

void ZombieController::Leave() {
    // Naming itself as the actor tells OnDie that nobody earned the reward.
    if (IUnitHealth* health = Health()) HealthExtensions::SetHealth(health, 0, gameObject());
    platform::Transform* self = transform();
    platform::Tweens::Kill(self);
    platform::Ref<ZombieController> zombie(this);
    platform::Tweens::ScaleTo(self, 0, LEAVE_TIME).OnComplete([zombie] {
        ZombieController* z = zombie.Get();
        if (!z) return;
        if (BackPackController* pack = z->backPack.Get())
            while (ThingPtr thing = pack->GetThing(nullptr))
                thing->Destroy();
        z->gameObject()->SetActive(false);
    });
}

// A first sighting from afar isn't lost: isVisible remembers it, and UpdateFindPlayer starts the
// wait once the player is near enough.
void ZombieController::OnBecameVisibleToPlayer() {
    if (currentState != ZombieStates::FindPlayer) return;
    if (SqrDistance(transform()->position(), PlayerPosition()) < maxDistanceToBecameVisibleOnVisible)
        StartRoutine(WaitAndFinishFindPlayer());
    else
        isVisible = true;
}

platform::Routine ZombieController::WaitAndFinishFindPlayer() {
    co_await platform::Seconds{NOTICE_WAIT};
    FinishFindPlayerStep();
}

void ZombieController::FinishFindPlayerStep() {
    // The wait and the short-range check can both end up here, so the second caller must not
    // restart the state.
    if (currentState != ZombieStates::FindPlayer) return;
    currentState = ZombieStates::PickResources;
    nextUpdateDelay = 0;
    if (movementController) movementController->SetDestinationPoint(transform()->position());
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetFloat("Speed", 0);
}

void ZombieController::ReturnBackHome() {
    currentState = ZombieStates::ReturnHome;
    // Stops picking up on the way home; SetHome turns it on again.
    if (auto* pickUp = GetComponent<DropItemPickUpUnit>()) pickUp->AbleGetItems = false;
    nextUpdateDelay = 0;
    exitTime = timeToExit;
}

const std::vector<platform::Ref<FactoryController>>& ZombieController::Factories() {
    // Collected once; an empty result is not remembered, so a scene without factories is searched
    // at every call.
    if (factories.empty())
        for (FactoryController* factory : platform::Scene::FindObjectsOfType<FactoryController>(true))
            factories.emplace_back(factory);
    return factories;
}

const std::vector<platform::Ref<FarmController>>& ZombieController::Farms() {
    if (farms.empty())
        for (FarmController* farm : platform::Scene::FindObjectsOfType<FarmController>(true))
            farms.emplace_back(farm);
    return farms;
}

// A path may end short of the goal, so its last corner is measured against the goal itself: an end
// 2 units off on two axes gives 8 and passes, an end 3 units off gives 9 and fails.
bool ZombieController::Reachable(const Vector3& goal, float sampleDistance) {
    platform::NavMeshHit hit;
    if (!NavMesh::SamplePosition(goal, hit, sampleDistance, NavMesh::AllAreas)) return false;
    NavMesh::CalculatePath(transform()->position(), hit.position, NavMesh::AllAreas, navMeshPath);
    const std::vector<Vector3>& corners = navMeshPath.corners();
    return !corners.empty() && SqrDistance(corners.back(), goal) < PATH_END_SQR;
}

Vector3 ZombieController::NearestOnMesh(const Vector3& point, float distance) {
    // A fresh hit keeps a miss from returning the point of an earlier search.
    navmeshHit = platform::NavMeshHit{};
    NavMesh::SamplePosition(point, navmeshHit, distance, WALKABLE);
    return navmeshHit.position;  // infinitely far on a miss: the steering then holds the zombie where it is
}

bool ZombieController::FindBestFactory() {
    FactoryController* target = targetFactory.Get();
    // The chosen factory is kept while it has something to take, which spares a new search and
    // stops the zombie swinging between two targets.
    if (!target || target->OutThingsCount() < 1) {
        float best = std::numeric_limits<float>::max();
        const Vector3 self = transform()->position();
        for (const platform::Ref<FactoryController>& ref : Factories()) {
            FactoryController* factory = ref.Get();
            if (!factory || factory->LandscapeConfig() || factory->OutThingsCount() < 1) continue;
            const float d2 = SqrDistance(factory->transform()->position(), self);
            // The cheap distance test comes first, so paths are worked out only for nearer
            // candidates. With squared distances 100, 64 and 81 in list order and 64 unreachable,
            // best goes to 100, stays, then drops to 81.
            if (d2 >= best || !Reachable(factory->OutThingsPosition(), TARGET_SAMPLE)) continue;
            targetFactory = factory;
            best = d2;
        }
        target = targetFactory.Get();
    }
    // A search without a result leaves the old, emptied target in place, hence the second look.
    if (!target || target->OutThingsCount() < 1) return false;
    if (movementController)
        movementController->SetDestinationPoint(NearestOnMesh(target->OutThingsPosition(), DESTINATION_SAMPLE));
    return true;
}

bool ZombieController::FindBestFarm() {
    FarmController* target = targetFarm.Get();
    if (!target || target->IsEmpty()) {
        float best = std::numeric_limits<float>::max();
        const Vector3 self = transform()->position();
        for (const platform::Ref<FarmController>& ref : Farms()) {
            FarmController* farm = ref.Get();
            if (!farm || farm->LandscapeConfig() || farm->IsEmpty()) continue;
            const Vector3 at = farm->transform()->position();
            const float d2 = SqrDistance(at, self);
            if (d2 >= best || !Reachable(at, TARGET_SAMPLE)) continue;
            targetFarm = farm;
            best = d2;
        }
        target = targetFarm.Get();
    }
    if (!target || target->IsEmpty()) return false;
    if (movementController)
        movementController->SetDestinationPoint(NearestOnMesh(target->transform()->position(), DESTINATION_SAMPLE));
    return true;
}

bool ZombieController::SpawnItem() {
    BackPackController* pack = backPack.Get();
    ThingPtr taken = pack ? pack->GetThing(nullptr) : nullptr;
    if (!taken) return false;
    const Vector3 at = transform()->position();
    // What lands on the ground is a new thing made from the same config; the carried one is
    // destroyed after its config was read.
    ThingPtr dropped = taken->Config()->CrateOne(at, platform::Quaternion(1, 0, 0, 0), Vector3(1));
    taken->Destroy();
    Vector3 direction(platform::Random::Range(-1.0f, 1.0f), 0, platform::Random::Range(-1.0f, 1.0f));
    const float length = glm::length(direction);
    // A near-zero vector can't be scaled to length 1 without dividing by about zero, so it becomes
    // no offset. Otherwise (0.3, 0, 0.4) has length 0.5 and turns into (0.6, 0, 0.8), one unit to
    // the side.
    direction = length > 0.00001f ? direction / length : Vector3(0);
    if (DropItemController* drops = dropItemController.Get())
        drops->AddItem(dropped, at + direction + Vector3(0, 0.5f, 0), DROP_LOCK);
    return true;
}

void ZombieController::OnChangeHealth(const HealthChangeEvent&) {
    IUnitHealth* health = Health();
    if (!health || !health->IsAlive()) return;
    PlayHit();
    hitFlash.Play();
    if (platform::Animator* animator = selfAnimator.Get()) animator->SetTrigger("Hit");
    if (backPack && !backPack->IsEmpty()) SpawnItem();
}

void ZombieController::OnDie(const HealthChangeEvent& event) {
    // Turned off before the drops appear, so the body doesn't collect them again.
    if (auto* pickUp = GetComponent<DropItemPickUpUnit>()) pickUp->AbleGetItems = false;
    while (SpawnItem()) {
    }
    if (isActiveAndEnabled()) StartRoutine(WaitAndHide());
    if (event.Actor != gameObject()) KillReward::Pay(transform()->position(), rewardedGemsCount, soundConfig);
}

platform::Routine ZombieController::WaitAndHide() {
    platform::Transform* self = transform();
    platform::Tweens::Kill(self);
    // The shrinking takes 0.5 s, so it is over before the 1 s wait ends and the body is moved
    // away.
    platform::Tweens::ScaleTo(self, 0, LEAVE_TIME);
    co_await platform::Seconds{1};
    transform()->SetPosition(Vector3(-10));
    co_await platform::Seconds{0.2};
    gameObject()->SetActive(false);
}
