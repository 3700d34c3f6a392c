#pragma once
// The object model of a correct answer to each presentation task, as the office reports it,
// for the grader tests on the in-memory office; a test then spoils one value.

#include "platform/office/Presentation.h"

namespace P = plat::office::Presentation;

P::Presentation RightAnswer(int code);
// Helpers to fill slides.
P::Shape& AddTextBox(P::Slide& slide, const std::string& text, const P::Font& font = {});
P::Shape& AddPicture(P::Slide& slide, float height = 100, float width = 100);
P::Effect& AddEffect(P::Slide& slide, int type, int textUnit, int direction, int trigger);
