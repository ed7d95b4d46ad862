#include "games/division/question_list.h"

#include "frame/level/level_content.h"

namespace tolvan::division {

QuestionList readQuestionList(const Json& content) {
    // The game has no timer, but a level without this key is malformed.
    require(content["time"]["total"].integer().has_value(), "its total time is not a whole number");
    QuestionList list = fromJson<QuestionList>(content);
    require(!list.sections.empty(), "it has no questions");
    for (const QuestionModle& question : list.sections) {
        require(!question.options.empty(), "a question has no options");
        require(std::ssize(question.options) <= mostObjects, "a question has too many options");
    }
    return list;
}

} // namespace tolvan::division
