#include "enemies/Troll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "hero/Player.h"
#include "progress/LevelGrid.h"

void Troll::onStart() {
    Left = true;
    Right = false;
    setAnimBool("dead", false);
    setAnimBool("hit", false);
    boom = engine().loadTemplate("boom");
}

void Troll::update() {
    if (Hitting) return;
    engine::Object& o = object();
    if (Left) {
        Turn = -2;
        o.localScale = {0.34f, o.localScale.y, o.localScale.z};
    }
    if (Right) {
        Turn = 2;
        o.localScale = {-0.34f, o.localScale.y, o.localScale.z};
    }
    if (Dead) return;
    o.translate({engine().deltaTime() * static_cast<float>(Turn * speed), 0, 0});
}

// Each test stands alone; a marker met during the reaction only sets the
// direction, which the frame update applies once the reaction is over.
void Troll::onTriggerEnter(engine::Collider& other) {
    const std::string& t = other.object().tag;
    if (t == grid::tag::EnemyEnd) {
        Left = true;
        Right = false;
        engine().log().line("ee");
    }
    if (t == grid::tag::EnemyStart) {
        Left = false;
        Right = true;
    }
    if (t == grid::tag::hit) {
        // Box smoke is tagged "hit" too, and may meet a troll in a scene without a hero.
        if (engine::Object* hero = engine().findWithTag(std::string(grid::tag::Player)))
            if (Player* p = hero->behaviour<Player>()) p->UnHit();
        takeHit();
        if (health <= 0) die();
    }
    if (t == grid::tag::bullet) {
        takeHit();
        engine().destroy(&other.object());
        if (health <= 0) die();
    }
}

void Troll::takeHit() {
    health = health - 1;
    engine().spawn(DeathSound, object().position(), engine::Vec3{});
    start(Hit());
}

// The collider goes off, so nothing reaches a dead troll any more.
void Troll::die() {
    setAnimBool("dead", true);
    if (engine::Collider* c = object().firstCollider()) c->setEnabled(false);
    engine().spawn(Dimound, object().position(), engine::Vec3{});
    engine().spawn(DeathSound, object().position(), engine::Vec3{});
    Dead = true;
}

engine::Sequence Troll::Hit() {
    Hitting = true;
    setAnimBool("hit", true);
    if (object().animator) object().animator->setLayerWeight(1, 1);
    co_await engine::wait(0.3);
    Hitting = false;
    setAnimBool("hit", false);
    if (object().animator) object().animator->setLayerWeight(1, 0);
}

void Troll::setAnimBool(const char* name, bool v) {
    if (object().animator) object().animator->setBool(name, v);
}
