/*
 * Declares the vocabulary's registration call, with Registry only forward-declared.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterVocabulary(Registry& registry);

}  // namespace zarv
