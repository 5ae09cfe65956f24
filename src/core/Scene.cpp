#include "core/Scene.h"

void Scene::onCreate()
{
    listen();
    globals().set(key::GROUND, GROUND);
}
