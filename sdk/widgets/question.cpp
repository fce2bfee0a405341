#include "sdk/widgets/question.h"

#include "engine/core/completion_source.h"
#include "sdk/widgets/modal.h"

namespace Sdk {

using namespace Engine;

void AddQuestion(Node& parent, const Question& question, std::function<void(std::size_t)> onAnswer) {
    Node& sheet = AddSheet(parent, question.Title);
    AddLabel(sheet, "textMessage", question.Message).FitHeight = true;
    for (std::size_t index = 0; index < question.Answers.size(); ++index) {
        const Question::Answer& answer = question.Answers[index];
        RectTransform& button = AddButton(sheet, answer.NodeName, answer.Text, answer.Color,
                                          [onAnswer, index] { onAnswer(index); });
        button.Place({0, 0}, {0, ButtonHeight});
    }
}

Task<std::size_t> Ask(std::string modalName, Question question) {
    const CompletionSource<std::size_t> answer;
    const Subscription shown = ShowModal(std::move(modalName), [&](Node& root) {
        AddQuestion(root, question, [answer](std::size_t index) { answer.TrySetResult(index); });
    });
    co_return co_await answer.Wait();
}

}  // namespace Sdk
