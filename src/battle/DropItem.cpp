/*
 * Keeps an item's code, shows the matching picture and passes the same code on when the item is
 * picked up, so SetItem has to come before PickUp.
 */
#include "battle/DropItem.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/ResourceManager.h"
#include "rules/GamePlayUtil.h"

void DropItem::Describe(engine::Fields<DropItem>& f) { f.Add("itemSprite", &DropItem::itemSprite); }

void DropItem::SetItem(const std::string& name) {
    itemName = name;
    engine::SpriteRenderer* sprite = itemSprite.Get();
    if (!sprite) return;
    const std::string spriteName = "drop/" + name + "_drop";
    auto resources = ResourceManager::Instance();
    const bool known = resources && resources->GetSprite(spriteName);
    if (known) sprite->SetSprite(spriteName);
    // Hiding the picture's object keeps an earlier item's sprite from showing under a new code.
    sprite->Owner().SetActive(known);
}

void DropItem::PickUp() { GamePlayUtil::AddEquipment(itemName); }
