/*
 * Gives tests a simple command whose tap throws one pebble, starts the reload and ends the
 * command's action. The pebble joins the command's group, and the command is released once it has
 * ended and that group is empty, whichever comes last.
 */
#pragma once

#include "game/player/Command.h"
#include "game/player/projectiles/ProjectileElement.h"
#include "playloom/pl.h"
#include "playloom/tools/plGroupT.h"

/// A flier of radius 10 that deals 10 physical damage and has no picture.
class Pebble : public ProjectileElement {
    PL_CLASS(Pebble, ProjectileElement);

public:
    void setupProjectile(const Launch& launch) override
    {
        moveTo(launch.from);
        velX = launch.velocity.x;
        velY = launch.velocity.y;
        // Leaves the level's own speed out of its motion, so that the launch velocity alone
        // carries it.
        stationary = true;
        collider().circle(10);
        entity().physical = 10;
        projectile().setup();
        start();
    }
};

/// Throws a pebble straight at each tap. It arms in a second, reloads in two, and waits for its pebbles when ended.
class Sling : public Command {
    PL_CLASS(Sling, Command);

public:
    static void enrol() { pl::registerType("game.player.commands.Sling", Class); }

    // Skips the checks, the reload and the ending of a tap, so a test can throw several pebbles
    // from one command.
    ProjectileElement& hurl(Point from, Point to)
    {
        ProjectileElement& pebble = *weapon().createProjectile(Pebble::Class, from, to, true);
        pebble.tag().add(tags::player_projectile);
        group().add(pebble);
        return pebble;
    }

private:
    void onCreate() override
    {
        listen();
        weapon().setReloadRecharge(2000);
        rechargeSwitch();
    }

    void onCommandEnded() override
    {
        if (group().count() == 0)
            release();
    }

    PL_METHOD(void, onGroupEmpty)()
    {
        // The group also runs empty when a pebble is gone before the command has ended, which must
        // not release it.
        if (commandEnded())
            release();
    }

    PL_METHOD(void, onPlayerInteractionTap)(double x, double y)
    {
        if (!squadSelected() || !unitSelected() || !ready() || commandEnded())
            return;
        hurl({1700, 1000}, {x, y});
        rechargeReload();
        endCommandAction();
    }

    PL_METHOD(void, onPlayerProjectileTargetCollision)(LevelElement& pebble, LevelElement& target)
    {
        target.collider().collide(pebble);
        pebble.collider().collide(target);
    }
};
