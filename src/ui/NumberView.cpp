/*
 * Puts one digit or sign sprite on an image and remembers the digit, with -1 standing for a sign.
 */
#include "ui/NumberView.h"

#include "ui/NumberViewController.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void NumberView::Show(const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* img = image.Get()) img->sprite = sprite;
}

void NumberView::SetNumber(int value) {
    // Keeps the units figure only: 37 and -37 both give 7.
    m_Digit = std::abs(value) % 10;
    // With too few sprites the old picture stays, though m_Digit has already changed.
    if (static_cast<size_t>(m_Digit) < numberSprites.size())
        Show(numberSprites[static_cast<size_t>(m_Digit)]);
}

void NumberView::SetMinus() {
    m_Digit = -1;
    Show(minusSprite);
}

void NumberView::SetPlus() {
    m_Digit = -1;
    Show(plusSprite);
}
