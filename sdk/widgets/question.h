// A sheet with a message and one button for each answer.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "sdk/widgets/widgets.h"

namespace Sdk {

struct Question {
    struct Answer {
        // What a scenario taps.
        std::string NodeName;
        std::string Text;
        Engine::Color Color = Palette::Blue;
    };

    std::string Title;
    std::string Message;
    std::vector<Answer> Answers;
};

void AddQuestion(Engine::Node& parent, const Question& question, std::function<void(std::size_t)> onAnswer);

// Shows the question as a modal of that name until the player answers, and gives the answer's index.
Engine::Task<std::size_t> Ask(std::string modalName, Question question);

}  // namespace Sdk
