# The windows the run meets, with their content sizes (width and height of
# their layouts' bounds): clicks are placed from a window's content corner.
# A new window adds its line here, then a step file of its own.

window_size "Main Menu" 514 483            # src/app/MainMenuLayout.cpp
window_size "Find Customer" 685 550        # src/customers/findCustomerLayout.cpp
window_size "Customer Information" 715 545 # src/customers/customerDataLayout.cpp
