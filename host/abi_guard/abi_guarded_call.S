/*
 * abi_guarded_call: calls a routine with a given list of 32-bit argument
 * words and records how it left the machine: how far the stack pointer is
 * from where a callee-cleans routine must leave it, the x87 status and
 * control words before and after, and which callee-saved registers changed.
 * Whatever the routine did, the caller's stack, registers and x87 control
 * word are restored before returning.
 *
 * Calls nest (a routine may call the host, which calls the module again), so
 * the records form a stack through `previous` and `abi_current_call`.
 *
 * AbiCall layout (see abi_guard.h):
 *   0 routine   4 args   8 arg_words   12 returns_f64   16 result_eax
 *  20 result_f64 (8)  28 stack_error  32 status_before  36 status_after
 *  40 control_before  44 control_after  48 saved_esp  52 saved_ebp
 *  56 saved_ebx  60 saved_esi  64 saved_edi  68 changed_registers
 *  72 previous  76 call_esp: where the stack pointer must be after the call
 *
 * The arguments are placed so that the call happens on a 16-byte aligned
 * stack, which the System V i386 code of the native build assumes.
 */
#ifdef _WIN32
#define SYM(name) _##name
#else
#define SYM(name) name
#endif

        .text
        .globl  SYM(abi_guarded_call)
SYM(abi_guarded_call):
        movl    4(%esp), %eax
        movl    %ebx, 56(%eax)
        movl    %esi, 60(%eax)
        movl    %edi, 64(%eax)
        movl    %ebp, 52(%eax)
        movl    SYM(abi_current_call), %edx
        movl    %edx, 72(%eax)
        movl    %eax, SYM(abi_current_call)
        movl    $0, 32(%eax)
        fnstsw  32(%eax)
        movl    $0, 40(%eax)
        fnstcw  40(%eax)
        movl    %esp, 48(%eax)

        movl    8(%eax), %ecx
        leal    (,%ecx,4), %edx
        subl    %edx, %esp
        andl    $-16, %esp
        addl    %edx, %esp
        movl    %esp, 76(%eax)
        movl    4(%eax), %esi
1:      testl   %ecx, %ecx
        jz      2f
        decl    %ecx
        pushl   (%esi,%ecx,4)
        jmp     1b
2:      movl    60(%eax), %esi  /* the callee must see, and keep, the caller's esi */
        call    *(%eax)

        movl    SYM(abi_current_call), %ecx
        movl    %eax, 16(%ecx)
        movl    %esp, %eax
        subl    76(%ecx), %eax
        movl    %eax, 28(%ecx)
        movl    $0, 36(%ecx)
        fnstsw  36(%ecx)
        movl    $0, 44(%ecx)
        fnstcw  44(%ecx)

        xorl    %eax, %eax
        cmpl    56(%ecx), %ebx
        je      3f
        orl     $1, %eax
3:      cmpl    60(%ecx), %esi
        je      4f
        orl     $2, %eax
4:      cmpl    64(%ecx), %edi
        je      5f
        orl     $4, %eax
5:      cmpl    52(%ecx), %ebp
        je      6f
        orl     $8, %eax
6:      movl    %eax, 68(%ecx)

        movl    48(%ecx), %esp
        movl    56(%ecx), %ebx
        movl    60(%ecx), %esi
        movl    64(%ecx), %edi
        movl    52(%ecx), %ebp

        /* x87 stack top: bits 11 to 13 of the status word; a push lowers it. */
        movl    32(%ecx), %eax
        shrl    $11, %eax
        andl    $7, %eax
        movl    36(%ecx), %edx
        shrl    $11, %edx
        andl    $7, %edx
        cmpl    $0, 12(%ecx)
        je      7f
        decl    %eax
        andl    $7, %eax
        cmpl    %eax, %edx
        jne     8f
        fstpl   20(%ecx)
        jmp     9f
7:      cmpl    %eax, %edx
        je      9f
8:      fninit                  /* unbalanced: empty the stack the callee left */
9:      fldcw   40(%ecx)

        movl    72(%ecx), %eax
        movl    %eax, SYM(abi_current_call)
        movl    28(%ecx), %eax
        ret

        .data
        .globl  SYM(abi_current_call)
        .balign 4
SYM(abi_current_call):
        .long   0

#ifndef _WIN32
        .section .note.GNU-stack,"",@progbits
#endif
